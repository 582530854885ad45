#pragma once
// The seven coefficients that turn the counts of the flight events into points. The operator
// sets them in the Options tab; the settings file keeps them.
#include <tuple>

struct Coefficients {
    int decollage = 10;
    int touchAndGo = 3;
    int baguette = 10;
    int pylone = 5;
    int coupe = 30;
    int limboEnVol = 15;
    int limboEnLooping = 30;

    bool operator==(const Coefficients &o) const
    {
        return std::tie(decollage, touchAndGo, baguette, pylone, coupe, limboEnVol, limboEnLooping)
               == std::tie(o.decollage, o.touchAndGo, o.baguette, o.pylone, o.coupe, o.limboEnVol,
                           o.limboEnLooping);
    }
};
