/*
 * Keeps a sub-scene's pieces grouped by kind and sorted, and parks them when it restarts.
 */
#include "track/SubScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "track/TrackPieceEditor.h"

using namespace engine;

void SubScene::AddToDict(TrackPieceEditor* piece) {
    auto& list = trackPieces[piece->trackPieceType];
    // Equal values go in front: 50 into 0, 50, 100 lands at index 1.
    auto at = std::find_if(list.begin(), list.end(),
                           [piece](TrackPieceEditor* p) { return !(p->zMinimum < piece->zMinimum); });
    list.insert(at, piece);
}

void SubScene::RemoveFromDict(TrackPieceEditor* piece) {
    // Every list is searched, so a piece is found even if its kind changed after it was added.
    for (auto& [type, list] : trackPieces)
        std::erase(list, piece);
}

void SubScene::Restart() {
    for (auto& [type, list] : trackPieces) {
        for (TrackPieceEditor* piece : list) {
            const Vector3 p = piece->transform()->position();
            piece->transform()->SetPosition(Vector3(p.x, -1000.0f, p.z));
        }
    }
    lastZ = 0.0f;
}
