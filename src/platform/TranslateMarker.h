#pragma once

// The marker lupdate finds a translatable text by, for code built without Qt (the calculator
// engine, the calendar logic): there it is the plain string; the window that shows the text
// translates it in the context the marker names.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
