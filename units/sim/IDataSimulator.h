#pragma once

// The six readings of the simulated units as the desktop simulator answers them:
// detector Y and X and rotation R of the S and the M unit.
class IDataSimulator {
public:
    virtual ~IDataSimulator() = default;
    virtual float getSy() = 0;
    virtual float getSx() = 0;
    virtual float getSr() = 0;
    virtual float getMy() = 0;
    virtual float getMx() = 0;
    virtual float getMr() = 0;
};
