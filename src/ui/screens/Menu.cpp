/*
 * Opens and closes a list of buttons, each leading to a screen or popup by name. The entries are
 * read from scene data by the codec below, and Awake wires the mask, the home button and each
 * entry's button. Start begins with the list closed. A press on an entry goes through OnMenuClick,
 * which closes the list and then looks the pressed object up in menus.
 */
#include "ui/screens/Menu.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

// An entry of the list in a file: {"go": {"ref": ...}, "type": 0 or 5, "nameToOpen": "..."}.
template <>
struct engine::FieldCodec<Menu::Btn> {
    static constexpr bool kReference = true;
    // Missing keys keep their defaults. A bad value does not stop the reading, so the remaining
    // keys are still read and their errors reported.
    static bool Read(const SceneJson& v, Menu::Btn& b, LoadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("a menu entry is an object");
            return false;
        }
        bool ok = true;
        if (auto it = v.find("go"); it != v.end()) ok = FieldCodec<GameObject*>::Read(*it, b.go, ctx) && ok;
        if (auto it = v.find("type"); it != v.end()) ok = FieldCodec<int>::Read(*it, b.type, ctx) && ok;
        if (auto it = v.find("nameToOpen"); it != v.end())
            ok = FieldCodec<std::string>::Read(*it, b.nameToOpen, ctx) && ok;
        return ok;
    }
    static void Remap(Menu::Btn& b, const CloneMap& map) { FieldCodec<GameObject*>::Remap(b.go, map); }
};

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Menu>("Menu")
        .Field("home", &Menu::home)
        .Field("menu", &Menu::menu)
        .Field("anim", &Menu::anim)
        .Field("mask", &Menu::mask)
        .Field("menus", &Menu::menus);
    return true;
}();

// Objects that are null or have no Button are skipped. The key identifies the owner's handler, so
// wiring again replaces it instead of adding a second.
template <class F>
void OnClick(GameObject* go, const void* key, F&& f) {
    if (go == nullptr) return;
    if (auto* button = go->GetComponent<ui::Button>()) {
        button->onClick.Remove(key);
        button->onClick.Add(key, std::forward<F>(f));
    }
}

}  // namespace

void Menu::Awake() {
    OnClick(mask, this, [this] { ShowHome(); });
    OnClick(home, this, [this] { ShowMenu(); });
    for (const Btn& b : menus) {
        // The handler captures the object pointer by value and so does not depend on the entry's
        // address in the vector.
        GameObject* go = b.go;
        OnClick(go, this, [this, go] { OnMenuClick(go); });
    }
}

void Menu::Start() {
    if (mask != nullptr) mask->transform()->SetLocalPosition(Vector3::zero());
    ShowHome();
}

void Menu::ShowMenu() {
    if (menu != nullptr) menu->SetActive(true);
    if (mask != nullptr) mask->SetActive(true);
    if (anim != nullptr) anim->Play();
}

void Menu::ShowHome() {
    if (menu != nullptr) menu->SetActive(false);
    if (mask != nullptr) mask->SetActive(false);
}

void Menu::OnMenuClick(GameObject* pressed) {
    ShowHome();
    UIScreenController* ui = UIScreenController::Instance();
    if (ui == nullptr) return;
    for (const Btn& b : menus) {
        if (b.go != pressed) continue;
        // Types other than 0 and 5 close the list and open nothing.
        if (b.type == 0) ui->PushScreen(b.nameToOpen);
        if (b.type == 5) ui->PushPopup(b.nameToOpen);
        return;
    }
}
