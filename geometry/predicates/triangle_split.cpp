#include <algorithm>

#include "geometry/vexa_math_helper.h"

void oneLineInterTri(const int* ids, const int* vertexHits, const int* edgeHits, std::vector<TripleInt2>& out) {
    const auto isHit = [](int id) { return id != -1; };
    out.clear();

    for (int corner = 0; corner < 3; ++corner) {
        const int apex = vertexHits[corner];
        if (!isHit(apex)) continue;
        const int* cut = std::find_if(edgeHits, edgeHits + 3, isHit);
        if (cut != edgeHits + 3) out = {{ids[(corner + 2) % 3], apex, *cut}, {apex, ids[(corner + 1) % 3], *cut}};
        return;
    }

    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int m = (i + 2) % 3;
        if (!isHit(edgeHits[i]) || !isHit(edgeHits[j])) continue;
        // The corner j that is cut off, then the two halves of the quadrilateral that is left.
        out = {{edgeHits[i], ids[j], edgeHits[j]}, {edgeHits[i], edgeHits[j], ids[m]}, {edgeHits[i], ids[m], ids[i]}};
        return;
    }
}
