#pragma once

#include <QtGlobal>

// Lets the system take back the memory pages that hold [from, from + bytes) when they lie in
// the program's own read-only data, as a picture kept inside the program does: such a page is
// read again from the program file, unchanged, when next touched. Any other memory is left as
// it is, and so is everything on a system that does not hand pages back this way.
void releaseProgramPages(const void* from, qsizetype bytes);
