/*
 * Keeps the pool from which the next track piece is drawn. A sub-scene supplies the source map,
 * and each move forward admits or drops pieces as their distance windows open and close. The
 * candidates are expanded into a list of indexes weighted by probability, and a draw picks one
 * entry. Those indexes are positions in the candidate list, so they have to be rebuilt after the
 * candidates change and before the next draw.
 */
#include "track/TrackPieceController.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "track/SubScene.h"
#include "track/TrackPieceEditor.h"

using namespace engine;

namespace {

const std::vector<TrackPieceEditor*> kNone;

bool IsNormal(const TrackPieceEditor* p) {
    return p->trackPieceType == TrackPieceType::Normal;
}

}  // namespace

const std::vector<TrackPieceEditor*>& TrackPieceController::List(TrackPieceType type) const {
    if (source == nullptr) return kNone;
    auto it = source->find(type);
    return it == source->end() ? kNone : it->second;
}

void TrackPieceController::Initialize(float z, bool race) {
    activeTrackPieces.clear();
    heldBack.clear();
    lastAddedIndex = -1;
    // A race takes its pieces by index alone: with lastAddedIndex at -1 the first GetRacePiece
    // call returns entry 0.
    if (race) return;
    const auto& normal = List(TrackPieceType::Normal);
    for (size_t i = 0; i < normal.size(); ++i) {
        TrackPieceEditor* p = normal[i];
        if (p->zMinimum <= z && z < p->zMaximum) {
            activeTrackPieces.push_back(p);
            // Ends on the last piece whose window holds z, and MoveForward resumes after it; with
            // no such piece it stays -1.
            lastAddedIndex = static_cast<int>(i);
        }
    }
    // MoveForward does not go back before lastAddedIndex, so a thief piece there that opens later
    // has to be remembered now or it would be lost.
    for (int i = 0; i < lastAddedIndex; ++i) {
        TrackPieceEditor* p = normal[static_cast<size_t>(i)];
        if (p->isThiefPiece && p->zMinimum > z) heldBack.push_back(p);
    }
    Recalculate(false);
}

void TrackPieceController::Initialize() {
    activeTrackPieces.clear();
    heldBack.clear();
    lastAddedIndex = -1;
}

void TrackPieceController::SetTrackPieces(SubScene* subScene) {
    if (subScene == nullptr) return;
    // Only the address of the map is kept, so the sub-scene must outlive its use here. The
    // candidates still come from the previous source until an Initialize call.
    source = &subScene->TrackPieces();
    reportedFallback.clear();
    // The candidate lists never hold more than the source's pieces: room for them all now keeps the
    // draws of a run from growing them.
    size_t pieces = 0;
    for (const auto& entry : *source)
        pieces += entry.second.size();
    activeTrackPieces.reserve(pieces);
    heldBack.reserve(pieces);
    randomSpace.reserve(pieces);
}

void TrackPieceController::MoveForward(float z, bool changeEnvEnable, bool forceChangeEnv,
                                       bool changeCityEnable, bool forceChangeCity) {
    // Non-normal kinds are added afresh below, as the flags may have changed; keeping the old ones
    // would add them twice.
    std::erase_if(activeTrackPieces, [](TrackPieceEditor* p) { return !IsNormal(p); });
    if (source != nullptr) {
        for (const auto& [type, list] : *source) {
            const int k = static_cast<int>(type);
            if (k == 1 || k == 2 || k == 3) continue;
            // With forceChangeEnv only kind 4 gets past this line, and with forceChangeCity only
            // kind 5 gets past its test below; each still needs its enable flag. Kind 0 is skipped
            // too, so its walk resumes later at the same index.
            if (forceChangeEnv && k != 4) continue;
            if (k == 5 && !changeCityEnable) continue;
            if (k != 5 && forceChangeCity) continue;
            if (k == 9) continue;
            if (k == 4 && !changeEnvEnable) continue;
            if (k != 0) {
                activeTrackPieces.insert(activeTrackPieces.end(), list.begin(), list.end());
                continue;
            }
            // The list is sorted by zMinimum, so the first unopened piece ends the walk, unless it
            // is a thief piece, whose zMinimum can move during a run. With z 500 and minimums 400,
            // 900 (thief), 450 and 700, it admits 400, holds back 900, admits 450 and stops at 700
            // with lastAddedIndex 2.
            for (size_t i = static_cast<size_t>(lastAddedIndex + 1); i < list.size(); ++i) {
                TrackPieceEditor* p = list[i];
                if (p->zMinimum > z) {
                    if (!p->isThiefPiece) break;
                    heldBack.push_back(p);
                } else {
                    activeTrackPieces.push_back(p);
                }
                lastAddedIndex = static_cast<int>(i);
            }
            for (auto it = heldBack.begin(); it != heldBack.end();) {
                if ((*it)->zMinimum <= z) {
                    activeTrackPieces.push_back(*it);
                    it = heldBack.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
    // Runs after admission so that a piece whose whole window passed between two calls is dropped
    // before the weights are built.
    std::erase_if(activeTrackPieces, [z](TrackPieceEditor* p) { return IsNormal(p) && p->zMaximum < z; });
    Recalculate(forceChangeEnv || forceChangeCity);
}

// Probabilities 2, 0 and 3 give the entries 0, 0, 2, 2, 2: the first piece has 2 chances in 5, the
// second none, the third 3 in 5.
void TrackPieceController::Recalculate(bool onlySpecial) {
    randomSpace.clear();
    for (size_t i = 0; i < activeTrackPieces.size(); ++i) {
        if (onlySpecial && IsNormal(activeTrackPieces[i])) continue;
        for (int n = 0; n < activeTrackPieces[i]->probability; ++n)
            randomSpace.push_back(static_cast<int>(i));
    }
}

TrackPieceEditor* TrackPieceController::FallbackNormal(const char* what) {
    // Once per kind and source: a sub-scene without the pieces a forced change asks for would
    // otherwise log at every piece laid.
    if (reportedFallback != what) {
        reportedFallback = what;
        Debug::LogError(std::string("No track piece to draw for ") + what +
                        "; a normal piece is laid instead");
    }
    // The draw that found nothing left the random space without the normal candidates: the next lay
    // call would find nothing to deliver and the track would stop for good.
    Recalculate(false);
    // A piece still laid cannot be laid again: the fallback takes only free ones.
    const auto free = [this](TrackPieceEditor* p) {
        return laidPieces == nullptr ||
               std::find(laidPieces->begin(), laidPieces->end(), p) == laidPieces->end();
    };
    int total = 0;
    for (TrackPieceEditor* p : activeTrackPieces)
        if (IsNormal(p) && p->probability > 0 && free(p)) total += p->probability;
    if (total > 0) {
        // Weighted draw by subtraction: with weights 2 and 3, u runs from 0 to 4; 0 and 1 take the
        // first piece, 2 to 4 become 0 to 2 and take the second.
        int u = Random::Range(0, total);
        for (TrackPieceEditor* p : activeTrackPieces) {
            if (!IsNormal(p) || p->probability <= 0 || !free(p)) continue;
            if (u < p->probability) return p;
            u -= p->probability;
        }
    }
    // Last resort: the first free normal piece of the source, whatever its window or probability.
    for (TrackPieceEditor* p : List(TrackPieceType::Normal))
        if (free(p)) return p;
    return nullptr;
}

bool TrackPieceController::HasFlightPieces() const {
    return !List(TrackPieceType::Jetpack).empty() && !List(TrackPieceType::Jetpacklanding).empty();
}

TrackPieceEditor* TrackPieceController::GetRandomActive() {
    if (randomSpace.empty()) return FallbackNormal("an empty candidate list");
    const int u = Random::Range(0, static_cast<int>(randomSpace.size()));
    const int index = randomSpace[static_cast<size_t>(u)];
    // Initialize() without arguments empties the candidates but leaves the random space, so an
    // index can point past the end of the list.
    if (index < 0 || index >= static_cast<int>(activeTrackPieces.size()))
        return FallbackNormal("a stale candidate list");
    return activeTrackPieces[static_cast<size_t>(index)];
}

TrackPieceEditor* TrackPieceController::GetPieceBySpecialTrackPieceType(TrackPieceType type) {
    std::erase_if(activeTrackPieces, [](TrackPieceEditor* p) { return !IsNormal(p); });
    const auto& list = List(type);
    activeTrackPieces.insert(activeTrackPieces.end(), list.begin(), list.end());
    // Normal pieces stay candidates but get no entries, so the draw can only give the wanted kind.
    // The random space stays narrowed until the next Recalculate.
    Recalculate(true);
    if (randomSpace.empty()) {
        const std::string what = std::string("the kind ") + engine::EnumToString(type);
        return FallbackNormal(what.c_str());
    }
    return GetRandomActive();
}

TrackPieceEditor* TrackPieceController::GetJetPakPiece(int index) {
    const auto& list = List(TrackPieceType::Jetpack);
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Debug::LogError("Illegal TrackChunk used in jetpack mode. Index=" + std::to_string(index));
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}

TrackPieceEditor* TrackPieceController::GetTransitionPiece(int index) {
    const auto& list = List(TrackPieceType::Transition);
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Debug::LogError("Illegal TrackChunk used in Transition mode. Index=" + std::to_string(index));
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}

TrackPieceEditor* TrackPieceController::GetRacePiece() {
    const auto& list = List(TrackPieceType::Race);
    if (lastAddedIndex + 1 >= static_cast<int>(list.size())) return nullptr;
    ++lastAddedIndex;
    return list[static_cast<size_t>(lastAddedIndex)];
}

TrackPieceEditor* TrackPieceController::GetEventMarathonPiece() {
    const auto& list = List(TrackPieceType::Event_Marathon);
    if (list.empty()) {
        Debug::LogError("No track piece of the kind Event_Marathon");
        return nullptr;
    }
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

const std::vector<TrackPieceEditor*>& TrackPieceController::GetEventMarathonPieceList() const {
    return List(TrackPieceType::Event_Marathon);
}

TrackPieceEditor* TrackPieceController::GetNormalPieces(float z) {
    std::vector<TrackPieceEditor*> space;
    for (TrackPieceEditor* p : List(TrackPieceType::Normal)) {
        if (p->zMinimum <= z && z < p->zMaximum)
            for (int n = 0; n < p->probability; ++n)
                space.push_back(p);
    }
    if (space.empty()) return nullptr;
    return space[static_cast<size_t>(Random::Range(0, static_cast<int>(space.size())))];
}

TrackPieceEditor* TrackPieceController::FirstNotIn(const std::vector<TrackPieceEditor*>& laid) const {
    auto free = [&laid](TrackPieceEditor* p) { return std::find(laid.begin(), laid.end(), p) == laid.end(); };
    // Walks the entries in order with no random choice. The random space must match the
    // candidates, as its indexes are used directly.
    for (int index : randomSpace) {
        TrackPieceEditor* p = activeTrackPieces[static_cast<size_t>(index)];
        if (free(p)) return p;
    }
    return nullptr;
}
