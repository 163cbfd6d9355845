#pragma once

/// A pacing rule for repeated requests: one at a time, again after `interval` seconds of real time
/// without an answer, and none once the initial value is in. Nothing in the game uses it.
class SynchroniseRule {
public:
    explicit SynchroniseRule(float interval = 0.0f) : interval(interval) {}

    /// Seconds before an unanswered request may be repeated.
    float interval = 0.0f;
    /// The initial value is in.
    bool hasGotInitValue = false;
    /// A request is awaited.
    bool waiting = false;
    /// Real time after which an awaited request may be repeated; -1 when none is set.
    float deadline = -1.0f;

    /// Whether a request may go out now.
    bool Check() const;
    /// Notes a request sent.
    void Request();
    /// Notes an answer.
    void Respond() { waiting = false; }
    /// Forgets everything.
    void Reset();
};
