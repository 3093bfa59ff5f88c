#pragma once

#include "engine/render/Mesh.h"

namespace engine {

// Builds the mesh of a built-in shape (see Mesh::primitive for the sizes).
Mesh buildPrimitive(PrimitiveType type);

} // namespace engine
