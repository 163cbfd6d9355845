#pragma once

class Year;

/// One item of the year wheel: its display, the year it shows (0 for the blank) and its slot.
class YearData {
public:
    Year* year = nullptr;
    int _year = 0;
    int stateIndex = 0;
};
