#pragma once

/// A respawn point of the tutorial piece.
struct TrackCheckPoint {
    /// Lane, 0 to 2.
    int TrackNumber = 0;
    /// Height.
    float y = 0.0f;
    /// Distance from the start of the piece.
    float Z = 0.0f;
};
