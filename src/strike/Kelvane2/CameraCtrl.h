#pragma once

#include "strike/Kelvane4/CameraCtrl.h"

namespace Kelvane2 {

// The follow camera of variants 2 and 3: off until the scene switches it on, always along the
// target's own axes and always easing after its first placement, and stepping late in each
// frame, after every other per-frame step of the scene.
class CameraCtrl : public Kelvane4::CameraCtrl {
public:
    CameraCtrl() { isFollw = false; }

    void update() override {}
    void lateUpdate() override { cameraStep(); }

protected:
    bool usesWorldAxes() const override { return false; }
    bool placesExactly() const override { return false; }
};

} // namespace Kelvane2
