#pragma once

// Moves parts and sheets into the engine's working frame, where every sheet is filled from its
// lower left corner, and gives every part one outline per distinct angle, placed at (0, 0), with
// the same outline grown by the cutter so that placed parts keep the cutter's width apart.

#include <cstdint>

#include "engines/free_shape/free_shape_input.h"

struct t_corner_frame {
    uint8_t starting_corner = 0;
    uint8_t starting_direction = 0;

    // The working frame is a reflection of the input frame: angles change sign.
    uint8_t negate_angles() const;
    uint8_t axes_swapped() const;
    void apply(t_polygon& polygon) const;
    t_point apply(t_point point) const;
    void apply(t_circle& circle) const;
    void apply(t_shape_outline& outline) const;
};

struct t_preparation_settings {
    double precision = 1e-6;
    double arc_tolerance = 0.1;
    double cutter_diameter = 0;
    double growth_distance = 0;  // what outlines grow by
    uint8_t rotation_center = 1;
    t_corner_frame frame;
};

// The cutter diameter for cutter type 0; for type 1 rounded up to a whole number of bands.
double growth_distance(double cutter_diameter, uint8_t cutter_type, double band_height, double precision);

void prepare_polygon(t_free_shape_part& part, const t_preparation_settings& settings);
void prepare_circle(t_free_shape_part& part, const t_preparation_settings& settings);
// Takes over the prepared outlines of an identical polygon part.
void copy_prepared(t_free_shape_part& part, const t_free_shape_part& other);
void prepare_polygon(t_free_shape_sheet& sheet, const t_preparation_settings& settings);
void prepare_circle(t_free_shape_sheet& sheet, const t_preparation_settings& settings);

// Outline helpers shared by the preparation steps.
void translate_outline(t_shape_outline& outline, double dx, double dy);
// A polygon turned about centre (bounds left to the caller), or a circle's centre turned.
void rotate_outline(t_shape_outline& outline, t_point centre, double angle);
void update_outline_bounds(t_shape_outline& outline);
