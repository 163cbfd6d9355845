#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/ResourceFolder.h"
#include "track/Track.h"
#include "track/TrackController.h"
#include "track/TrackPieceEditor.h"
#include "track/objects/BaseO.h"
#include "track/objects/TrackObject.h"

namespace tracktest {

/// Counts the activation events of its track object.
class EventCounter : public BaseO {
public:
    int activations = 0;
    int deactivations = 0;
    void OnActivate() override { ++activations; }
    void OnDeactivate() override { ++deactivations; }
};

/// What a test piece is made of.
struct PieceDesc {
    std::string name;
    TrackPieceType type = TrackPieceType::Normal;
    float zSize = 40.0f;
    int probability = 1;
    float zMinimum = 0.0f;
    float zMaximum = -1.0f;  // below 0: no maximum
    int subscene = 0;
    std::vector<TrackCheckPoint> checkPoints;
    bool thief = false;
    int items = 1;  // track objects on the piece, 10 apart in z
};

/// A sub-scene line of a city description.
inline std::string SubSceneJson(int order, int minLength, int maxLength, bool allowCityEnd,
                                bool once = false) {
    return "{\"order\": " + std::to_string(order) + ", \"minLength\": " + std::to_string(minLength) +
           ", \"maxLength\": " + std::to_string(maxLength) +
           ", \"allowCityEnd\": " + (allowCityEnd ? "true" : "false") +
           ", \"allowFlypack\": true, \"once\": " + (once ? "true" : "false") + "}";
}

/// A city description with the given sub-scenes.
inline std::string CityJson(const std::string& name, int order, bool special,
                            const std::vector<std::string>& subs, int minLength = 0, int minInterval = 100000,
                            int maxInterval = 200000) {
    std::string s = "{\"cityName\": \"" + name + "\", \"sceneName\": \"" + name +
                    "\", \"order\": " + std::to_string(order) +
                    ", \"special\": " + (special ? "true" : "false") +
                    ", \"minLength\": " + std::to_string(minLength) +
                    ", \"minIntervalLength\": " + std::to_string(minInterval) +
                    ", \"maxIntervalLength\": " + std::to_string(maxInterval) + ", \"subScenes\": [";
    for (size_t i = 0; i < subs.size(); ++i)
        s += (i ? ", " : "") + subs[i];
    return s + "]}";
}

/// Makes a piece under `parent` (inactive until its city's root is activated). Each piece carries
/// one track object with an EventCounter.
inline TrackPieceEditor* AddPiece(engine::Transform* parent, const PieceDesc& desc) {
    engine::GameObject* go = engine::GameObject::Create(desc.name, parent);
    auto* p = go->AddComponent<TrackPieceEditor>();
    p->trackPieceType = desc.type;
    p->zSize = desc.zSize;
    p->probability = desc.probability;
    p->zMinimum = desc.zMinimum;
    p->zMaximumActive = desc.zMaximum >= 0.0f;
    p->zMaximum = desc.zMaximum;
    p->subscene = desc.subscene;
    p->CheckPoints = desc.checkPoints;
    p->isThiefPiece = desc.thief;
    for (int i = 0; i < desc.items; ++i) {
        engine::GameObject* item = engine::GameObject::Create("item", go->transform());
        item->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 10.0f * static_cast<float>(i)));
        item->AddComponent<TrackObject>();
        item->AddComponent<EventCounter>();
    }
    return p;
}

/// Makes a city: its description under City/<name>, a root with the Track, lane markers at x -20
/// and 20, and the pieces; everything wakes when the root is activated at the end.
inline Track* MakeCity(testsupport::ResourceFolder& res, const std::string& name, const std::string& cityJson,
                       const std::vector<PieceDesc>& pieces, float ahead = 200.0f, float cleanUp = 50.0f) {
    res.Write("City/" + name + ".json", cityJson);
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetActive(false);
    auto* track = root->AddComponent<Track>();
    track->cityName = name;
    track->aheadDistance = ahead;
    track->cleanUpDistance = cleanUp;
    engine::GameObject* left = engine::GameObject::Create("TrackLeft", root->transform());
    left->transform()->SetLocalPosition(engine::Vector3(-20.0f, 0.68f, 0.0f));
    engine::GameObject* right = engine::GameObject::Create("TrackRight", root->transform());
    right->transform()->SetLocalPosition(engine::Vector3(20.0f, 0.68f, 0.0f));
    track->trackLeft = left->transform();
    track->trackRight = right->transform();
    for (const PieceDesc& desc : pieces)
        AddPiece(root->transform(), desc);
    root->SetActive(true);
    return track;
}

/// `n` normal pieces named prefix0.. of length `size`.
inline std::vector<PieceDesc> Normals(const std::string& prefix, int n, float size = 40.0f,
                                      int subscene = 0) {
    std::vector<PieceDesc> out;
    for (int i = 0; i < n; ++i) {
        PieceDesc s;
        s.name = prefix + std::to_string(i);
        s.zSize = size;
        s.subscene = subscene;
        out.push_back(s);
    }
    return out;
}

/// The generator on its own object.
inline TrackController* MakeController() {
    return engine::GameObject::Create("TrackController")->AddComponent<TrackController>();
}

/// The track object counter of a piece made by AddPiece.
inline EventCounter* Counter(TrackPieceEditor* piece, int index = 0) {
    return piece->transform()->GetChild(index)->gameObject()->GetComponent<EventCounter>();
}

/// Whether the laid pieces follow each other without gap or overlap; the first fault otherwise.
inline std::string ContiguityFault(const std::vector<TrackPieceEditor*>& laid) {
    for (size_t i = 1; i < laid.size(); ++i) {
        const float end = laid[i - 1]->transform()->position().z + laid[i - 1]->zSize;
        const float start = laid[i]->transform()->position().z;
        if (std::abs(end - start) > 1e-3f)
            return laid[i]->name() + " starts at " + std::to_string(start) + ", not at " +
                   std::to_string(end);
        for (size_t j = 0; j < i; ++j)
            if (laid[j] == laid[i]) return laid[i]->name() + " is laid twice";
    }
    return {};
}

}  // namespace tracktest
