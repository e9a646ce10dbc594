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
