#pragma once

/// The shader property ids the game sets by id.
class Shaders {
public:
    /// The table, made on first access.
    static const Shaders& Instance();

    /// "_MainColor".
    int MainColor;
    /// "_Color".
    int Color;
    /// "_Falloff".
    int Falloff;
    /// "_TintValue".
    int TintValue;
    /// "_Factor".
    int Factor;
    /// "_SkyGradientTopColor".
    int SkyGradientTopColor;
    /// "_SkyGradientBottomColor".
    int SkyGradientBottomColor;
    /// "_FogSilhouetteColor".
    int FogSilhouetteColor;
    /// "_SkyGradientOffset".
    int SkyGradientOffset;

private:
    Shaders();
};
