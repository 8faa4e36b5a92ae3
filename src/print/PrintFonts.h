#pragma once

#include <QString>

namespace darvona::print {

// The family every printed page is set in: DejaVu Sans, which covers Hebrew and Latin and
// whose TrueType outlines the PDF embeds. Its regular and bold faces are loaded from their files
// once, so the output does not depend on the fonts the machine has configured. Needs a
// QGuiApplication; throws PlanError naming the font file that cannot be read.
QString PrintFontFamily();

} // namespace darvona::print
