// Writes de_nodes_table.cpp to standard output: the transform and the
// weight at every node that de_nodes.h describes, as DETransform and
// DEWeight give them, in hexadecimal so that every bit is kept. Run it
// after a change to the transform, the weight or the table's extent:
//   make_de_nodes > chisq/de_nodes_table.cpp
#include <cstdio>

#include "chisq/de_nodes.h"
#include "chisq/de_transform.h"
#include "runtime/extended.h"
#include "runtime/fpu_control.h"

int main() {
    rt::SetFloatingPointDefaults();
    std::printf(
        "// Written by make_de_nodes.cpp; the test DENodes.TableHoldsTheLiveValues checks it.\n"
        "#include <iterator>\n\n"
        "#include \"chisq/de_nodes.h\"\n\n"
        "namespace chisq {\n\n"
        "// {u, w} at t = k * 0.5 / 2^level, as PlaceOfNode numbers them.\n"
        "extern const DENode kDENodes[] = {\n");
    for (std::int64_t i = 0; i < chisq::kTabulatedNodes; ++i) {
        const chisq::NodePlace place = chisq::PlaceOfNode(i);
        const double t = rt::ToDouble(rt::Extended(place.k) * (0.5 / (1 << place.level)));
        const chisq::ExpPair at_t = chisq::ExpAndReciprocal(t);
        const double u = chisq::DETransform(at_t);
        const double w = chisq::DEWeight(at_t);
        std::printf("    {%a, %a},\n", u, w);
    }
    std::printf(
        "};\n"
        "static_assert(std::size(kDENodes) == kTabulatedNodes);\n\n"
        "}  // namespace chisq\n");
}
