#pragma once

// Marks a text of the core for translation without bringing Qt in: at compile time it is the
// text itself; lupdate finds it under its context (it is told to read this as
// QT_TRANSLATE_NOOP, translations/CMakeLists.txt), and the windows translate it when they show it.
#define TESSARO_TRANSLATE_NOOP(context, text) text
