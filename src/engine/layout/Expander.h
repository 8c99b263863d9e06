#pragma once

#include "engine/layout/Element.h"

namespace Engine {

class LayoutFile;
class Layouts;

/// Works out a file's includes, pieces, slots, repeats and parameters. The result holds only tags, origins, the
/// attributes' texts and children.
Element ExpandLayout(const LayoutFile& file, Layouts& layouts);

}  // namespace Engine
