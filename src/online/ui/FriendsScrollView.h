#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "online/ui/TopRunScrollView.h"

/// The week's scores of the player's Facebook friends, then their names and pictures: shown only
/// after a Facebook login. A friends list without a reply times out after 10 seconds.
class FriendsScrollView : public TopRunScrollView {
public:
    /// Seconds a picture download may take.
    static constexpr float kPictureTimeout = 60.0f;

    engine::GameObject* rankcellPrefab = nullptr;
    engine::Transform* table = nullptr;
    engine::GameObject* separator = nullptr;
    std::vector<TopRunCell*> _cacheCells;

    void Show() override;
    void FillTable() override;
    /// The friends' scores.
    void Listener(int code, const VellJson::Value& data);
    /// The friends' records.
    void InfoListener(int code, const VellJson::Value& data);

private:
    engine::Routine DownloadPictures(std::vector<std::string> urls);
    void RefreshPictures(const std::string& url);
};
