/*
 * Writes three medal counts to their labels: UpdateUI passes each one through Put, which skips a
 * label that is not set.
 */
#include "online/ui/MyMedalView.h"

#include <string>

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<MyMedalView>("MyMedalView")
        .Field("goldLabel", &MyMedalView::goldLabel)
        .Field("sliverLabel", &MyMedalView::sliverLabel)
        .Field("bronzeLabel", &MyMedalView::bronzeLabel);
    return true;
}();

// Zero is a real count and prints as "0"; -1 alone gives the dashes.
void Put(engine::ui::Text* label, int count) {
    if (label != nullptr) label->SetText(count == -1 ? std::string("--") : std::to_string(count));
}

}  // namespace

void MyMedalView::UpdateUI(int gold, int sliver, int bronze) {
    Put(goldLabel, gold);
    Put(sliverLabel, sliver);
    Put(bronzeLabel, bronze);
}
