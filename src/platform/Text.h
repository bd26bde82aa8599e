#pragma once

#include <QCoreApplication>
#include <QString>
#include <utility>

namespace platform {

/// A fixed English text of the program, read in the user's language: it is translated each
/// time it is used, so the translation loaded at start reaches texts made before it. Declare it
/// with the marker lupdate looks for: {"clip", QT_TRANSLATE_NOOP("clip", "Not found.")}.
struct Text {
    const char* context;
    const char* source;

    QString str() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return str(); }
    template <class... Args>
    QString arg(Args&&... args) const {
        return str().arg(std::forward<Args>(args)...);
    }
};

inline QString operator+(const Text& text, const QString& rest) {
    return text.str() + rest;
}

}  // namespace platform
