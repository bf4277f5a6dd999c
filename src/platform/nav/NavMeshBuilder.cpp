/*
 * Turns oriented boxes into a tiled Detour navigation mesh and can later refresh single tiles when
 * obstacles change. Build and Update both start with Prepare, which fills a Job with the triangle
 * soup, obstacle hulls, Recast configuration and tile grid. BuildTiles then lets worker threads
 * run BuildTile against that read-only Job, so the tile work needs no locks. The dtNavMesh itself
 * is changed only by the calling thread, after the workers have joined. Build sizes a fresh mesh
 * from the Job, while Update works only if the Job's grid matches that of the mesh it is given.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <iterator>
#include <thread>

namespace tv {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

float ClampOr(float value, float lo, float hi, float fallback) {
    // Tested first because std::clamp would hand a NaN straight back. Infinities take the fallback
    // too, not the nearest limit.
    if (!std::isfinite(value)) return fallback;
    return std::clamp(value, lo, hi);
}

// One overload per Recast type lets a single deleter serve each RcPtr, so the many early returns
// in BuildTile release whatever was allocated so far.
struct RcFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RcFree>;

/// 2D extent of a box's footprint, used to pick the boxes a tile needs.
struct Footprint {
    float minX, minZ, maxX, maxZ;
    bool Overlaps(float x0, float z0, float x1, float z1) const {
        // The comparisons are inclusive: footprints that merely touch count as overlapping, and a
        // footprint of zero width can still match.
        return minX <= x1 && maxX >= x0 && minZ <= z1 && maxZ >= z0;
    }
};

std::array<glm::vec3, 8> Corners(const NavBox& box) {
    const glm::vec3 half = glm::max(box.size, glm::vec3(0.0f)) * 0.5f;
    std::array<glm::vec3, 8> out{};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the sign per axis: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 is
        // therefore (+x, -y, +z). AppendBox builds its faces from this numbering, so the two must
        // change together.
        const glm::vec3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
        out[i] = box.center + box.rotation * local;
    }
    return out;
}

Footprint FootprintOf(const std::array<glm::vec3, 8>& corners) {
    Footprint f{corners[0].x, corners[0].z, corners[0].x, corners[0].z};
    for (const glm::vec3& c : corners) {
        f.minX = std::min(f.minX, c.x);
        f.maxX = std::max(f.maxX, c.x);
        f.minZ = std::min(f.minZ, c.z);
        f.maxZ = std::max(f.maxZ, c.z);
    }
    return f;
}

/// Walkable geometry as one indexed triangle soup, with each box's triangle range.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<Footprint> boxFootprint;
    std::vector<int> boxFirstTri;  // box i owns triangles [boxFirstTri[i], boxFirstTri[i + 1])
};

/// Appends a box's faces wound so that Recast sees their outward normals (it tests cross(v1-v0, v2-v0)).
void AppendBox(const NavBox& box, Soup& soup) {
    const auto corners = Corners(box);
    const int base = static_cast<int>(soup.verts.size() / 3);
    for (const glm::vec3& c : corners) soup.verts.insert(soup.verts.end(), {c.x, c.y, c.z});
    for (int axis = 0; axis < 3; ++axis) {
        const int bit = 1 << axis, b = 1 << ((axis + 1) % 3), c = 1 << ((axis + 2) % 3);
        for (int side = 0; side < 2; ++side) {
            const int s = side ? bit : 0;
            // Neighbouring entries differ in one bit, so the quad runs around the rim of the face
            // without crossing itself. For axis 0 the bits are 1, 2 and 4, and the +x side visits
            // corners 1, 3, 7, 5.
            const int quad[4] = {s, s | b, s | b | c, s | c};
            glm::vec3 outward(0.0f);
            outward[axis] = side ? 1.0f : -1.0f;
            outward = box.rotation * outward;
            const glm::vec3 n = glm::cross(corners[quad[1]] - corners[quad[0]], corners[quad[2]] - corners[quad[0]]);
            // A box of height 0 loses its four sides here and keeps its top and bottom, which
            // coincide but face opposite ways.
            if (glm::dot(n, n) < 1e-12f) continue;  // flat side of a quad
            // Both sides of an axis list their corners in the same turning sense, so one of them
            // has to have its second and third vertices swapped to face outward.
            const bool flip = glm::dot(n, outward) < 0.0f;
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int t = 0; t < 2; ++t) {
                const int* o = order + t * 3;
                soup.tris.insert(soup.tris.end(), {base + quad[o[0]], base + quad[flip ? o[2] : o[1]],
                                                   base + quad[flip ? o[1] : o[2]]});
            }
        }
    }
}

/// A carving obstacle: its convex footprint in xz and the height band it blocks.
struct Carve {
    std::vector<float> hull;  // (x, y, z) per vertex, y unused
    float hmin, hmax;
    Footprint footprint;
};

/// Convex hull of the corners' xz projection (monotone chain), counter-clockwise.
std::vector<float> HullXZ(std::array<glm::vec3, 8> pts) {
    // The chain below relies on this order: by x, then by z where x is equal.
    std::sort(pts.begin(), pts.end(), [](const glm::vec3& a, const glm::vec3& b) {
        return a.x < b.x || (a.x == b.x && a.z < b.z);
    });
    auto cross = [](const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    // Room for the worst case: up to 8 entries from the first pass and 7 from the second.
    std::vector<glm::vec3> hull(16);
    int k = 0;
    // Popping on a zero cross product as well removes collinear and repeated points. The corners
    // of an axis-aligned box coincide in pairs from above, so 8 points shrink to 4.
    for (int i = 0; i < 8; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // Starts at 6 because point 7 already ends the first pass. The limit t keeps the pops from
    // eating into that finished half.
    for (int i = 6, t = k + 1; i >= 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    std::vector<float> out;
    // The last entry repeats the first and is left out. Corners that all fall on one line come out
    // as 2 points.
    for (int i = 0; i + 1 < k; ++i) out.insert(out.end(), {hull[i].x, 0.0f, hull[i].z});
    return out;
}

// A tile blob as dtCreateNavMeshData allocates it. The raw pointer has no owner of its own: the
// mesh takes it over when addTile succeeds with DT_TILE_FREE_DATA, otherwise it must go to dtFree.
// Null data means there is no tile to add.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
};

/// Everything the tile builds share, read-only while they run.
struct Job {
    rcConfig base{};
    Soup soup;
    std::vector<Carve> carves;
    glm::vec3 origin{0.0f};
    float tileWorld = 0.0f;
    float fieldMinY = 0.0f, fieldMaxY = 0.0f;
    NavBuildSettings settings;
    int tilesX = 0, tilesZ = 0, tileBits = 0;
    glm::vec3 boundsMax{0.0f};
};

// Runs the Recast pipeline for one grid cell. `tris` and `areas` are scratch buffers of the
// calling worker, cleared here and reused to save allocations. A tile without ground and a step
// that fails both return null data.
TileData BuildTile(const Job& job, int tx, int tz, std::vector<int>& tris, std::vector<unsigned char>& areas) {
    // Each call has its own context, with logging and timers off, so threads do not share one.
    rcContext ctx(false);
    rcConfig cfg = job.base;
    // The tile is voxelised with a margin on each side so that it sees ground and obstacles just
    // beyond its edge. At default settings the margin is 5 cells or 1.5 m and a tile is 38.4 m, so
    // tile 1 covers 36.9 to 78.3 m from the origin.
    const float border = cfg.borderSize * cfg.cs;
    cfg.bmin[0] = job.origin.x + tx * job.tileWorld - border;
    cfg.bmin[1] = job.fieldMinY;
    cfg.bmin[2] = job.origin.z + tz * job.tileWorld - border;
    cfg.bmax[0] = job.origin.x + (tx + 1) * job.tileWorld + border;
    cfg.bmax[1] = job.fieldMaxY;
    cfg.bmax[2] = job.origin.z + (tz + 1) * job.tileWorld + border;

    // Gather the walkable triangles of the boxes that reach into this tile.
    tris.clear();
    areas.clear();
    const Soup& soup = job.soup;
    for (size_t b = 0; b < soup.boxFootprint.size(); ++b) {
        if (!soup.boxFootprint[b].Overlaps(cfg.bmin[0], cfg.bmin[2], cfg.bmax[0], cfg.bmax[2])) continue;
        for (int t = soup.boxFirstTri[b]; t < soup.boxFirstTri[b + 1]; ++t) {
            // The indices still refer to the shared vertex array, which is why the whole array is
            // passed to the rasteriser below.
            tris.insert(tris.end(), {soup.tris[t * 3], soup.tris[t * 3 + 1], soup.tris[t * 3 + 2]});
            areas.push_back(soup.areas[t]);
        }
    }
    if (tris.empty()) return {};

    // Voxelise, then drop what an agent cannot stand on.
    RcPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    if (!rcRasterizeTriangles(&ctx, soup.verts.data(), static_cast<int>(soup.verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), *solid, cfg.walkableClimb))
        return {};
    // This filter makes low steps walkable again, so it has to run before the next two, which may
    // then reject those spans for a ledge or for lack of headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return {};
    // Nothing reads the solid field from here on, so its memory is released before the costly
    // region steps.
    solid.reset();

    // Carve obstacle footprints before eroding, so that erosion keeps agents a radius away from them too.
    for (const Carve& carve : job.carves) {
        // The tile bounds include the margin, so an obstacle just outside the tile is carved too
        // and neighbouring tiles agree along their shared edge.
        if (!carve.footprint.Overlaps(cfg.bmin[0], cfg.bmin[2], cfg.bmax[0], cfg.bmax[2])) continue;
        rcMarkConvexPolyArea(&ctx, carve.hull.data(), static_cast<int>(carve.hull.size() / 3), carve.hmin,
                             carve.hmax, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};

    // Partition (watershed: the best polygons for open fields), trace contours, triangulate.
    if (!rcBuildDistanceField(&ctx, *chf)) return {};
    // The border size keeps the margin cells out of the regions, so polygons end at the tile's own
    // edge.
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
    RcPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return {};
    // Carving and erosion can leave nothing to outline; the tile is then simply empty.
    if (contours->nconts == 0) return {};
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return {};
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return {};
    // Vertex indices are 16 bits wide and 0xffff marks an unused slot, so a mesh with that many
    // vertices cannot be stored.
    if (pmesh->npolys == 0 || pmesh->nverts >= 0xffff) return {};
    // Recast puts a flat surface's span top 0 to 1 voxel above it, and the detail builder adds one more voxel.
    // Lowering the tile by half a voxel (the detail by one and a half) centres that error on the real ground.
    for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= cfg.ch * 1.5f;
    // Detour's default filter accepts a polygon only if it shares a flag with the include mask, so
    // a polygon left at 0 would be closed to path queries.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] != RC_NULL_AREA ? 1 : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in metres, unlike their voxel counterparts in cfg.
    params.walkableHeight = job.settings.agentHeight;
    params.walkableRadius = job.settings.agentRadius;
    params.walkableClimb = job.settings.agentMaxClimb;
    params.tileX = tx;
    // Detour calls the second grid axis y; here it is the row along z.
    params.tileY = tz;
    // The bounds come from the polygon mesh because rcBuildContours has already taken the margin
    // off them; those in cfg still include it.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    // Polygon vertices are stored as voxel steps from bmin, so moving bmin lowers them all at
    // once: by 0.05 m for a cell height of 0.1 m.
    params.bmin[1] -= cfg.ch * 0.5f;
    params.bmax[1] -= cfg.ch * 0.5f;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    TileData out;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return {};
    return out;
}

}  // namespace

// Out-of-range numbers go to the nearest limit, while non-finite ones return to the member
// defaults, read from the fresh instance `d`.
NavBuildSettings NavBuildSettings::Clamped() const {
    const NavBuildSettings d;
    NavBuildSettings s = *this;
    s.cellSize = ClampOr(cellSize, 0.05f, 2.0f, d.cellSize);
    s.cellHeight = ClampOr(cellHeight, 0.02f, 2.0f, d.cellHeight);
    s.agentHeight = ClampOr(agentHeight, 0.1f, 20.0f, d.agentHeight);
    s.agentRadius = ClampOr(agentRadius, 0.0f, 10.0f, d.agentRadius);
    s.agentMaxClimb = ClampOr(agentMaxClimb, 0.0f, 10.0f, d.agentMaxClimb);
    s.agentMaxSlope = ClampOr(agentMaxSlope, 0.0f, 89.0f, d.agentMaxSlope);
    s.tileSize = std::clamp(tileSize, 16, 1024);
    s.regionMinSize = ClampOr(regionMinSize, 0.0f, 150.0f, d.regionMinSize);
    s.regionMergeSize = ClampOr(regionMergeSize, 0.0f, 150.0f, d.regionMergeSize);
    s.edgeMaxLength = ClampOr(edgeMaxLength, 0.0f, 100.0f, d.edgeMaxLength);
    s.edgeMaxError = ClampOr(edgeMaxError, 0.1f, 3.0f, d.edgeMaxError);
    s.detailSampleDistance = ClampOr(detailSampleDistance, 0.0f, 16.0f, d.detailSampleDistance);
    s.detailSampleMaxError = ClampOr(detailSampleMaxError, 0.0f, 16.0f, d.detailSampleMaxError);
    // Zero stays valid because BuildTiles takes it as a request to ask the hardware.
    s.threads = std::clamp(threads, 0, 16);
    return s;
}

namespace {

/// Checks the input and fills everything the tile builds share. False (with `error`) when nothing is walkable.
bool Prepare(const NavBuildInput& input, const NavBuildSettings& requested, Job& job, std::string& error) {
    job.settings = requested.Clamped();
    const NavBuildSettings& s = job.settings;

    // Walkable soup and the field's bounds.
    bool any = false;
    glm::vec3 lo(0.0f), hi(0.0f);
    for (const NavBox& box : input.walkable) {
        const auto corners = Corners(box);
        bool finite = true;
        for (const glm::vec3& c : corners) finite = finite && std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z);
        if (!finite) continue;  // a NaN box would poison the bounds; it is skipped
        for (const glm::vec3& c : corners) {
            // The first finite corner seeds the bounds; starting from zero would stretch a distant
            // field back to the world origin.
            lo = any ? glm::min(lo, c) : c;
            hi = any ? glm::max(hi, c) : c;
            any = true;
        }
        job.soup.boxFootprint.push_back(FootprintOf(corners));
        // Written before AppendBox adds the triangles, so it marks where this box begins. A full
        // box followed by a flat quad gives 0, 12 and, with the closing entry after the loop, 16.
        job.soup.boxFirstTri.push_back(static_cast<int>(job.soup.tris.size() / 3));
        AppendBox(box, job.soup);
    }
    job.soup.boxFirstTri.push_back(static_cast<int>(job.soup.tris.size() / 3));
    if (!any || job.soup.tris.empty()) {
        error = "no walkable ground";
        return false;
    }
    const int triCount = static_cast<int>(job.soup.tris.size() / 3);
    // Zero is RC_NULL_AREA, and the marking below only raises triangles within the slope limit.
    // Steep faces and undersides keep 0, yet are still rasterised as solid matter.
    job.soup.areas.assign(triCount, 0);
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, s.agentMaxSlope, job.soup.verts.data(), static_cast<int>(job.soup.verts.size() / 3),
                            job.soup.tris.data(), triCount, job.soup.areas.data());

    for (const NavBox& box : input.obstacles) {
        const auto corners = Corners(box);
        Carve carve;
        float minY = corners[0].y, maxY = corners[0].y;
        bool finite = true;
        for (const glm::vec3& c : corners) {
            finite = finite && std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        if (!finite) continue;
        carve.hull = HullXZ(corners);
        // Nine floats are three vertices, the smallest hull with an area.
        if (carve.hull.size() < 9) continue;  // no footprint (a box seen edge-on from above)
        // With an agent height of 2 m, a box spanning y 1.5 to 3 blocks from -0.5 to 3, so the
        // ground at 0 below it is cut as well.
        carve.hmin = minY - s.agentHeight;    // an agent cannot pass under it either
        carve.hmax = maxY;
        // Not widened by the agent radius, because the tile bounds it is compared with already
        // carry the margin.
        carve.footprint = FootprintOf(corners);
        job.carves.push_back(std::move(carve));
    }

    // Recast configuration shared by all tiles.
    rcConfig& cfg = job.base;
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounding goes to the strict side: clearance and radius up, climb down. A radius of 0.5 m
    // with 0.3 m cells becomes 2 cells, so agents keep 0.6 m away.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The settings are side lengths in cells while Recast wants areas, hence the squares: 8
    // becomes 64 cells and 20 becomes 400.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Erosion also eats inward from the rim of the padded field, so the margin has to exceed the
    // erosion radius to keep that loss outside the tile proper.
    cfg.borderSize = cfg.walkableRadius + 3;
    // Converted from cells to metres: 6 cells of 0.3 m give 1.8 m. Values below 0.9 switch the
    // sampling off.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;

    // Tile grid. Poly refs are 32 bits: tile bits + poly bits may use 22, and tiles need 10 poly bits at least.
    int tileSize = s.tileSize;
    // Doubles the tile side until the grid needs at most 12 bits. A 4000 x 4000 m field at default
    // settings needs 105 x 105 tiles, or 14 bits; at 256 cells it needs 53 x 53, which fits in 12.
    for (;;) {
        const float tileWorld = tileSize * s.cellSize;
        job.tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWorld)));
        job.tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWorld)));
        job.tileBits = 0;
        while ((1 << job.tileBits) < job.tilesX * job.tilesZ) ++job.tileBits;
        if (job.tileBits <= 12) break;
        if (tileSize >= 4096) {
            error = "field too large for the navmesh grid";
            return false;
        }
        tileSize *= 2;
    }
    cfg.tileSize = tileSize;
    cfg.width = cfg.height = tileSize + cfg.borderSize * 2;
    job.tileWorld = tileSize * s.cellSize;
    job.origin = lo;
    job.boundsMax = hi;
    // Geometry is clipped to this height range, so it reaches past the lowest and highest corners
    // of the ground.
    job.fieldMinY = lo.y - 1.0f;
    job.fieldMaxY = hi.y + s.agentHeight + 1.0f;
    return true;
}

/// Builds the tiles whose flag is set, in parallel, then swaps them into `mesh` in grid order.
void BuildTiles(const Job& job, const std::vector<char>& wanted, dtNavMesh& mesh, std::string& error) {
    const int tileCount = job.tilesX * job.tilesZ;
    std::vector<int> order;
    for (int i = 0; i < tileCount; ++i)
        if (wanted[i]) order.push_back(i);
    // Sized up front so that each worker writes only to the slots it has claimed and the vector
    // does not move.
    std::vector<TileData> tiles(order.size());
    int threads = job.settings.threads > 0 ? job.settings.threads : static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which becomes one thread. The inner max keeps the upper
    // limit at 1 or more when no tile is wanted, as std::clamp requires.
    threads = std::clamp(threads, 1, std::max(1, std::min(16, static_cast<int>(order.size()))));
    std::atomic<int> next{0};
    auto worker = [&] {
        std::vector<int> tris;
        std::vector<unsigned char> areas;
        // The atomic increment gives each index to exactly one worker, so slow tiles do not hold
        // up the others.
        for (int k = next++; k < static_cast<int>(order.size()); k = next++)
            tiles[k] = BuildTile(job, order[k] % job.tilesX, order[k] / job.tilesX, tris, areas);
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread runs the worker as well.
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    // The workers use locals of this function by reference, and the tiles may be read only once
    // they have all finished.
    for (std::thread& t : pool) t.join();

    const int maxPolys = mesh.getParams()->maxPolys;
    for (size_t k = 0; k < order.size(); ++k) {
        const int tx = order[k] % job.tilesX, tz = order[k] / job.tilesX;
        // The old tile goes even if its replacement is empty, so ground that is now fully carved
        // disappears. It must go first because addTile refuses an occupied position.
        if (const dtTileRef old = mesh.getTileRefAt(tx, tz, 0)) mesh.removeTile(old, nullptr, nullptr);
        TileData& tile = tiles[k];
        if (!tile.data) continue;
        const auto* header = reinterpret_cast<const dtMeshHeader*>(tile.data);
        // A polygon index beyond maxPolys would not fit the bits reserved for it in a reference.
        if (header->polyCount > maxPolys ||
            dtStatusFailed(mesh.addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            // A rejected tile was not taken over by the mesh, so it is released here.
            dtFree(tile.data);
            if (error.empty()) error = "a tile did not fit the navmesh";
        }
    }
}

void Count(const dtNavMesh& mesh, NavBuildResult& result) {
    result.tileCount = result.polyCount = 0;
    const dtNavMesh& m = mesh;
    for (int i = 0; i < m.getMaxTiles(); ++i) {
        const dtMeshTile* tile = m.getTile(i);
        // A slot without a header is unused.
        if (!tile || !tile->header) continue;
        ++result.tileCount;
        result.polyCount += tile->header->polyCount;
    }
}

// Orders boxes by exact comparison of ten numbers, centre first. Nothing is rounded, so the
// slightest move makes a different box, and a quaternion and its negation differ although they
// describe the same rotation.
bool BoxLess(const NavBox& a, const NavBox& b) {
    const float fa[10] = {a.center.x, a.center.y, a.center.z, a.size.x, a.size.y, a.size.z,
                          a.rotation.w, a.rotation.x, a.rotation.y, a.rotation.z};
    const float fb[10] = {b.center.x, b.center.y, b.center.z, b.size.x, b.size.y, b.size.z,
                          b.rotation.w, b.rotation.x, b.rotation.y, b.rotation.z};
    return std::lexicographical_compare(fa, fa + 10, fb, fb + 10);
}

bool BoxEqual(const NavBox& a, const NavBox& b) { return !BoxLess(a, b) && !BoxLess(b, a); }

// Works on a copy, so the caller's order is untouched and two lists can be compared regardless of
// the order their boxes came in.
std::vector<NavBox> Sorted(std::vector<NavBox> boxes) {
    std::sort(boxes.begin(), boxes.end(), BoxLess);
    return boxes;
}

}  // namespace

NavBuildResult NavMeshBuilder::Build(const NavBuildInput& input, const NavBuildSettings& settings) {
    NavBuildResult result;
    Job job;
    if (!Prepare(input, settings, job, result.error)) return result;

    NavMeshPtr mesh(dtAllocNavMesh());
    dtNavMeshParams meshParams{};
    meshParams.orig[0] = job.origin.x;
    meshParams.orig[1] = job.origin.y;
    meshParams.orig[2] = job.origin.z;
    meshParams.tileWidth = meshParams.tileHeight = job.tileWorld;
    // Both limits are powers of two that share 22 bits. A 6 x 6 grid takes 6 bits, giving 64 tiles
    // of up to 65536 polygons; at 12 tile bits, 1024 polygons remain per tile.
    meshParams.maxTiles = 1 << job.tileBits;
    meshParams.maxPolys = 1 << std::min(16, 22 - job.tileBits);
    if (!mesh || dtStatusFailed(mesh->init(&meshParams))) {
        result.error = "navmesh init failed";
        return result;
    }
    BuildTiles(job, std::vector<char>(job.tilesX * job.tilesZ, 1), *mesh, result.error);
    Count(*mesh, result);
    if (result.tileCount == 0) {
        result.error = "no walkable area left after carving and erosion";
        return result;
    }
    result.boundsMin = job.origin;
    result.boundsMax = job.boundsMax;
    // Handed over last, so the early returns above free the mesh and leave the result's pointer
    // null.
    result.mesh = std::move(mesh);
    return result;
}

bool NavMeshBuilder::Update(dtNavMesh& mesh, const NavBuildInput& before, const NavBuildInput& after,
                            const NavBuildSettings& settings, NavBuildResult& result) {
    const std::vector<NavBox> groundBefore = Sorted(before.walkable), groundAfter = Sorted(after.walkable);
    if (!std::equal(groundBefore.begin(), groundBefore.end(), groundAfter.begin(), groundAfter.end(), BoxEqual))
        return false;
    Job job;
    if (!Prepare(after, settings, job, result.error)) return false;
    const dtNavMeshParams* params = mesh.getParams();
    // Exact comparison is meant: equal input and settings run through the same arithmetic in
    // Prepare. Only the grid is checked here, so a different agent radius, for example, would go
    // unnoticed.
    if (params->tileWidth != job.tileWorld || params->orig[0] != job.origin.x || params->orig[2] != job.origin.z)
        return false;

    // Tiles that read a changed obstacle: its footprint against each tile's bounds widened by the border.
    const std::vector<NavBox> was = Sorted(before.obstacles), now = Sorted(after.obstacles);
    std::vector<NavBox> changed;
    // Keeps the boxes found in only one of the lists. A moved obstacle therefore appears twice, at
    // its old and new place, and the tiles of both are rebuilt.
    std::set_symmetric_difference(was.begin(), was.end(), now.begin(), now.end(), std::back_inserter(changed), BoxLess);
    std::vector<char> wanted(job.tilesX * job.tilesZ, 0);
    const float border = job.base.borderSize * job.base.cs;
    for (const NavBox& box : changed) {
        const Footprint f = FootprintOf(Corners(box));
        // One sum tests all four values. Prepare skips such boxes too, so they carve nothing.
        if (!std::isfinite(f.minX + f.maxX + f.minZ + f.maxZ)) continue;
        // An obstacle from 37.5 to 38 m, with 38.4 m tiles and a 1.5 m margin, reaches from 36 to
        // 39.5 m and so marks tiles 0 and 1. One wholly outside the grid yields an empty range.
        const int x0 = std::max(0, static_cast<int>(std::floor((f.minX - border - job.origin.x) / job.tileWorld)));
        const int x1 = std::min(job.tilesX - 1, static_cast<int>(std::floor((f.maxX + border - job.origin.x) / job.tileWorld)));
        const int z0 = std::max(0, static_cast<int>(std::floor((f.minZ - border - job.origin.z) / job.tileWorld)));
        const int z1 = std::min(job.tilesZ - 1, static_cast<int>(std::floor((f.maxZ + border - job.origin.z) / job.tileWorld)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) wanted[z * job.tilesX + x] = 1;
    }
    // With no change in the obstacles no flag is set, and the mesh passes through untouched.
    BuildTiles(job, wanted, mesh, result.error);
    Count(mesh, result);
    result.boundsMin = job.origin;
    result.boundsMax = job.boundsMax;
    return true;
}

}  // namespace tv
