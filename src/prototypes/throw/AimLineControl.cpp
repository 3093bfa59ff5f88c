/*
 * Shows a row of aim points along the predicted throw while the finger is down. TrajectoryControl
 * on the same object supplies both the touch events and the path; start() collects the points
 * once, and Move places them again on each event.
 */
#include "prototypes/throw/AimLineControl.h"

#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "prototypes/throw/TrajectoryControl.h"

void AimLineControl::start() {
    // Fetched before the check below, so the check covers it too.
    trajectory = getComponent<TrajectoryControl>();
    engine::requireCollaborators(*this, {{"aimLine", aimLine}, {"trajectory", trajectory}});
    GetPoints();
    trajectory->On_TouchStart.add(this, &AimLineControl::ActiveAimLine);
    trajectory->On_TouchStart.add(this, &AimLineControl::Move);
    trajectory->On_Swipe.add(this, &AimLineControl::Move);
    trajectory->On_SwipeEnd.add(this, &AimLineControl::DisableAimLine);
}

void AimLineControl::GetPoints() {
    points.clear();
    for (engine::Transform* child : aimLine->transform()->children()) {
        points.emplace_back(child);
    }
}

void AimLineControl::ActiveAimLine() { aimLine->setActive(true); }

void AimLineControl::Move() {
    float count = static_cast<float>(points.size());
    float angle = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i]) {
            // Four points sit at 0.25, 0.5, 0.75 and 1 of the path, so none lies at its very
            // start.
            points[i]->setPosition(trajectory->GetPathPoint(static_cast<float>(i + 1) / count, angle));
        }
    }
}

void AimLineControl::DisableAimLine() { aimLine->setActive(false); }
