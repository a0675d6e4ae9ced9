// The video panels' changing texts: the editor places an empty holder where a text goes, and the code puts one
// text field in it, its box centred on the holder's origin.
#pragma once

#include <memory>

#include "runtime/DisplayObject.h"
#include "runtime/render/TextField.h"

namespace ui::video {

// The holder's text field, made on the first call; null when there is no holder.
std::shared_ptr<rt::TextField> textIn(const std::shared_ptr<rt::DisplayObject>& holder, double fontSize = 30,
                                      rt::Argb color = 0xFF203040);

}  // namespace ui::video
