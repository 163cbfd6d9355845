/*
 * Logs the player in to Facebook through the SDK and keeps the player's record and friends for
 * other code to look up. LoginFacebook leads to OnLoginFacebook, at once when the SDK is already
 * logged in and otherwise through its event. Success loads the friends, then the player's record,
 * and then requests the user id for that account; failure requests a guest id. The lookups read
 * only what these loads left in `friendsList` and `me`.
 */
#include "online/FacebookManger.h"

#include <memory>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Application.h"
#include "engine/scene/ComponentRegistration.h"
#include "online/NetworkConnect.h"
#include "online/SecondManager.h"
#include "online/services/ImageDownloader.h"
#include "online/services/ImageManager.h"
#include "sdk/VellJson.h"
#include "sdk/VellSdkListener.h"

namespace Network {

namespace {

engine::Ref<FacebookManger> registered;

const bool registration = [] {
    engine::ComponentRegistry::Register<FacebookManger>("FacebookManger");
    return true;
}();

constexpr float kPictureTimeout = 60.0f;

// A member as text: strings as they are, other values in their JSON form.
std::string Text(const VellJson::Value& value) {
    return value.is_string() ? value.get<std::string>() : VellJson::Serialize(value);
}

}  // namespace

FacebookManger* FacebookManger::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<FacebookManger>(true);
    if (!registered) {
        engine::GameObject* go = engine::GameObject::Create("FacebookManger");
        registered = go->AddComponent<FacebookManger>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return registered.Get();
}

void FacebookManger::Awake() {
    if (!registered) registered = this;
}

void FacebookManger::OnDestroy() {
    // The event would otherwise keep a handler bound to a destroyed object and call into it.
    VellSdkListener::OnSNSEvent.Remove(this, &FacebookManger::OnLoginFacebook);
    if (registered.Get() == this) registered = nullptr;
}

void FacebookManger::LoginFacebook() {
    // With a login already in place the handler is called directly, so both cases take the same
    // path.
    if (VellSdk::Instance().IsLogin()) {
        OnLoginFacebook(VellSdk::SnsEventType::LoginSuccess, 0);
        return;
    }
    // Removing first keeps a single subscription when login is asked for again before an answer
    // came; two would run the handler twice.
    VellSdkListener::OnSNSEvent.Remove(this, &FacebookManger::OnLoginFacebook);
    VellSdkListener::OnSNSEvent.Add(this, &FacebookManger::OnLoginFacebook);
    VellSdk::Instance().Login();
}

void FacebookManger::OnLoginFacebook(VellSdk::SnsEventType type, int /*id*/) {
    // One login takes one answer: later SNS events must not run this again until the next
    // LoginFacebook.
    VellSdkListener::OnSNSEvent.Remove(this, &FacebookManger::OnLoginFacebook);
    facebookHasLogin = type == VellSdk::SnsEventType::LoginSuccess;
    // Runs before the friends and the player's record are loaded, so a listener that reads them
    // here sees the earlier ones.
    if (OnFacebookLoginResult) OnFacebookLoginResult(facebookHasLogin);
    engine::Debug::LogError(std::string("Has Facebook Login:") + (facebookHasLogin ? "True" : "False"));
    if (!facebookHasLogin) {
        SecondManager::Instance()->RequestGuestUserID();
        return;
    }
    GameDataInfo::Instance().SetHasFacebookLogin(true);
    GetFriends();
    // Me fills `me` before it returns, so it has to come before the test of the id below.
    Me();
    // The server binds the user id to the account id the SDK reports; it takes no proof of it.
    if (me && !me->id.empty()) SecondManager::Instance()->RequestFacebookUserID(me->id);
}

void FacebookManger::GetFriends() {
    VellSdk& sdk = VellSdk::Instance();
    if (!sdk.IsLogin()) return;
    const std::string text = sdk.GetFriends();
    if (text.empty()) return;
    const VellJson::Value list = VellJson::Deserialize(text);
    // Leaving here keeps the earlier list: an empty array does not clear the friends already
    // known.
    if (!list.is_array() || list.empty()) {
        engine::Debug::Log("Facebook friends: not a list of friends (" + std::to_string(text.size()) +
                           " bytes)");
        return;
    }
    std::vector<FaceBookPerson> friends;
    for (const VellJson::Value& item : list) {
        if (!item.is_object()) continue;
        FaceBookPerson person;
        // A missing member leaves its field empty and keeps the person, but one that is not a
        // string, such as a numeric id, drops the person from the list.
        bool texts = true;
        auto take = [&](const char* name, std::string& into) {
            auto it = item.find(name);
            if (it == item.end()) return;
            if (it->is_string())
                into = it->get<std::string>();
            else
                texts = false;
        };
        take("id", person.id);
        take("name", person.name);
        take("picture", person.picture);
        if (texts) friends.push_back(std::move(person));
    }
    // Replaces the list as a whole once the reply is read; if every item was dropped, it becomes
    // empty.
    friendsList = std::move(friends);
    // Others' ids and names stay out of the log: only how many came.
    engine::Debug::Log("Facebook friends: " + std::to_string(friendsList.size()));
}

void FacebookManger::Me() {
    const std::string text = VellSdk::Instance().Me();
    // The player's own record stays out of the log: only its size goes there.
    engine::Debug::LogError("Facebook Me:" + std::to_string(text.size()) + " bytes");
    // A shorter text is not parsed, and `me` then keeps what an earlier call stored.
    if (text.size() > 5) {
        const VellJson::Value record = VellJson::Deserialize(text);
        if (record.is_object()) {
            FaceBookPerson person;
            // Other kinds of value are accepted here, unlike in GetFriends: the number 123 becomes
            // the id "123".
            if (auto it = record.find("id"); it != record.end()) person.id = Text(*it);
            if (auto it = record.find("name"); it != record.end()) person.name = Text(*it);
            if (auto it = record.find("picture"); it != record.end()) person.picture = Text(*it);
            me = std::move(person);
        }
    }
    // Also runs for a record kept from an earlier call. A picture ImageManager already holds is
    // not downloaded again.
    if (me && !me->picture.empty() && !ImageManager::Instance().ContainsKey(me->picture))
        ImageDownloader::StartOn(this,
                                 std::make_shared<ImageDownloader>(me->picture, nullptr, kPictureTimeout));
}

// The player's own id leads when known: `me` "1" with friends "2" and "3" gives "1,2,3", and
// without `me` it is "2,3". With no friends there is no result, even when `me` is known.
std::optional<std::string> FacebookManger::FriendsIds() const {
    if (friendsList.empty()) return std::nullopt;
    std::string ids = me ? me->id + "," : std::string();
    for (size_t i = 0; i < friendsList.size(); ++i) {
        if (i > 0) ids += ",";
        ids += friendsList[i].id;
    }
    return ids;
}

// The first match wins. An unknown id gives nullopt, while a friend whose record had no name gives
// an empty string.
std::optional<std::string> FacebookManger::GetNameAccrodingID(const std::string& id) const {
    for (const FaceBookPerson& person : friendsList)
        if (person.id == id) return person.name;
    return std::nullopt;
}

// Searches the friends only: the player's own picture is in `me` and is not found here.
std::optional<std::string> FacebookManger::GetPictureAccrodingID(const std::string& id) const {
    for (const FaceBookPerson& person : friendsList)
        if (person.id == id) return person.picture;
    return std::nullopt;
}

void FacebookManger::URL() {
    const std::string page = NetworkConnect::Setting("socialPage");
    if (page.empty()) {
        engine::Debug::Log("No social page is set: nothing to open");
        return;
    }
    engine::Application::OpenURL(page);
}

}  // namespace Network
