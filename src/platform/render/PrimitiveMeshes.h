#pragma once
#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveKind.h"

namespace tv {

/// The shared meshes of the solid kinds, built once per process.
namespace PrimitiveMeshes {

/// Mesh of a solid kind (Box .. Terrain). Asserts for StickFigure and Mesh, which have no shared mesh.
const Mesh& Get(PrimitiveKind kind);

}  // namespace PrimitiveMeshes
}  // namespace tv
