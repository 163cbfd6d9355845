#pragma once

namespace engine::ui {

class RectTransform;

/// Rebuilds the layout of marked rectangles. A change that can alter a layout marks the topmost
/// rectangle of its chain of layout groups; the marked layouts are rebuilt together before anything
/// reads a rectangle, before input is handled and at the end of the frame, so a frame without changes
/// costs nothing. A rebuild computes sizes bottom up and sets them top down, horizontal then vertical.
class LayoutRebuilder {
public:
    /// Marks the layout that `rect` takes part in for rebuilding.
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Rebuilds the layout under `layoutRoot` now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    /// Rebuilds every marked layout now.
    static void Flush();
    /// Flush when something is marked and no rebuild is running (cheap otherwise).
    static void FlushIfPending();
    /// Whether a rebuild is running.
    static bool IsRebuilding();
    /// The number of marked layouts.
    static int PendingCount();
    /// Forgets every mark.
    static void Reset();
};

}  // namespace engine::ui
