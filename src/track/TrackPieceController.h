#pragma once

#include <map>
#include <string>
#include <vector>

#include "track/TrackPieceType.h"

class SubScene;
class TrackPieceEditor;

/// The generator's candidate set: the pieces of the current sub-scene by kind, the subset that may
/// be drawn at the current distance, and the weighted random space over it.
class TrackPieceController {
public:
    /// The source kind: pieces by kind, each list sorted by `zMinimum`.
    using PieceMap = std::map<TrackPieceType, std::vector<TrackPieceEditor*>>;

    /// The current candidates.
    std::vector<TrackPieceEditor*> activeTrackPieces;
    /// Index into the source's normal list of the last normal piece admitted (of the last race piece
    /// handed out in a race).
    int lastAddedIndex = -1;
    /// Indexes into the candidates, each repeated `probability` times.
    std::vector<int> randomSpace;

    /// Empties the candidates; unless `race`, admits the normal pieces whose window holds z and
    /// rebuilds the random space.
    void Initialize(float z, bool race);
    /// Empties the candidates; the random space is left as it was.
    void Initialize();
    /// Makes that sub-scene's pieces the source (nothing for null).
    void SetTrackPieces(SubScene* subScene);
    /// The source.
    const PieceMap* TrackPieces() const { return source; }
    /// Refreshes the candidates for local distance z and the change flags.
    void MoveForward(float z, bool changeEnvEnable, bool forceChangeEnv, bool changeCityEnable,
                     bool forceChangeCity);
    /// Rebuilds the random space (only non-normal candidates when `onlySpecial`).
    void Recalculate(bool onlySpecial);
    /// A candidate drawn by weight. From an empty random space it logs an error, falls back to a
    /// normal piece and rebuilds the random space over every candidate, so laying goes on; null when
    /// the source has no normal piece.
    TrackPieceEditor* GetRandomActive();
    /// The same draw.
    TrackPieceEditor* RandomImmediately() { return GetRandomActive(); }
    /// Whether the random space is not empty.
    bool CanDeliver() const { return !randomSpace.empty(); }
    /// Replaces the non-normal candidates by the source pieces of `type` and draws among them; without
    /// such pieces it falls back as `GetRandomActive` does.
    TrackPieceEditor* GetPieceBySpecialTrackPieceType(TrackPieceType type);
    /// The jetpack piece at `index` of the source; null (logged) outside the list.
    TrackPieceEditor* GetJetPakPiece(int index);
    /// The transition piece at `index` of the source; null (logged) outside the list.
    TrackPieceEditor* GetTransitionPiece(int index);
    /// The race piece after `lastAddedIndex`, advancing it; null after the last.
    TrackPieceEditor* GetRacePiece();
    /// A uniformly random marathon piece; null (logged) when there is none.
    TrackPieceEditor* GetEventMarathonPiece();
    /// The marathon pieces of the source.
    const std::vector<TrackPieceEditor*>& GetEventMarathonPieceList() const;
    /// A normal piece whose window holds z, drawn by weight, without touching the candidates.
    TrackPieceEditor* GetNormalPieces(float z);
    /// The first candidate (then the first normal piece of the source) that is not in `laid`.
    TrackPieceEditor* FirstNotIn(const std::vector<TrackPieceEditor*>& laid) const;
    /// The pieces laid now, which a fallback draw leaves out (none when not set).
    void SetLaidPieces(const std::vector<TrackPieceEditor*>* laid) { laidPieces = laid; }
    /// Whether the source holds what a flight lays: jetpack pieces and a landing piece.
    bool HasFlightPieces() const;

private:
    const std::vector<TrackPieceEditor*>& List(TrackPieceType type) const;
    TrackPieceEditor* FallbackNormal(const char* what);
    const PieceMap* source = nullptr;
    const std::vector<TrackPieceEditor*>* laidPieces = nullptr;
    // The last fallback logged for the current source.
    std::string reportedFallback;
    // Thief pieces whose window moved past z while the admission walked over them: admitted once z
    // reaches their new zMinimum, so they never hold back the pieces sorted after them.
    std::vector<TrackPieceEditor*> heldBack;
};
