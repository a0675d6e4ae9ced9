// Small conversions between the runtime's types and Cairo's, for the drawing code only.
#pragma once

#include <cairo.h>

#include "runtime/Art.h"
#include "runtime/Geometry.h"

namespace rt {

inline void setSourceArgb(cairo_t* cr, Argb c, double alpha = 1) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                        (c >> 24) / 255.0 * alpha);
}

inline cairo_matrix_t toCairo(const Matrix& m) {
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

}  // namespace rt
