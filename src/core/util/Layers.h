#pragma once

#include <string_view>

/// The game's physics layer numbers, looked up by name once (the layer names are set at start-up).
class Layers {
public:
    /// The table, made on first access (and again after Engine::Reset).
    static const Layers& Instance();
    /// The number of a named layer; a missing name logs an error and gives -1.
    static int FindLayer(std::string_view name);

    /// "Default".
    int Default;
    /// "HitBounceOnly".
    int HitBounceOnly;
    /// "KeepOnHelmet".
    int KeepOnHelmet;
    /// "3DGUI".
    int _3DGUI;
    /// "CELEBRATION".
    int CELEBRATION;
    /// "2DGUI".
    int _2DGUI;
    /// "2DOVERLAY".
    int _2DOVERLAY;
    /// "Hit".
    int Hit;
    /// "Furniture".
    int Furniture;

private:
    Layers();
};
