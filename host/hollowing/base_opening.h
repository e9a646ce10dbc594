#pragma once

class ModelBase;

/// Whether a cavity opens through the base: the openings of the section just above the lowest point that lie mostly
/// under the model, and whose void rises more than `depth` (mm) above that point, cover more than a small share of the
/// section. A hole that leads straight through, as in a ring, is mostly open to the sky, even where the tube overhangs
/// its rim; the dent under two rings that cross is low, however its sides lean; a vent in a cavity's roof leaves most
/// of it roofed. A void that, followed up through the sections, comes out at the side of the model through a mouth
/// about as wide as itself is a passage, as between the struts of a lattice, however low its roof; so is one that
/// reaches the top about as wide as it ever was, as a hole drilled at a slant. One that comes out only through a much
/// narrower opening, as a drain hole in its side or a vent in its roof, is a cavity. Reads the model's fresh bounds;
/// changes nothing.
bool opensThroughBase(ModelBase& model, float depth);

/// Whether a fill has a cavity to close at the base: one that opens through it, however little its void rises over
/// the cut. What a model was hollowed with plays no part, so that a fill finds every cavity that an open bottom left,
/// whatever wall it is asked with.
inline bool opensThroughBaseToFill(ModelBase& model) { return opensThroughBase(model, /*depth=*/0); }

/// Whether a cavity opens through the base, however little its void rises over the cut, and leaves the model nowhere
/// else: no vent at its side or top, as a counterbored screw hole has. A fill that leaves such a one open has not made
/// the model solid.
bool sealedCavityOpensThroughBase(ModelBase& model);
