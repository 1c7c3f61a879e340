#pragma once
#include <QtCore/QObject>
#include <QtCore/QString>
#include <cstdio>
#include <cstdlib>

// The one child of `window` (at any depth) named `name` and of kind T: the way a test reaches
// a window's buttons, lists and timers. A child that is missing, named twice or of another
// kind stops the program at once with what was looked for (the fuzz targets use it too,
// without a test framework): nothing can go on without it.
template <class T>
T& Child(const QObject& window, const QString& name)
{
    const QList<QObject*> found = window.findChildren<QObject*>(name);
    T* child = found.size() == 1 ? dynamic_cast<T*>(found.front()) : nullptr;
    if (child == nullptr) {
        const QByteArray what = QStringLiteral("%1 has %2 children named \"%3\"%4")
                                    .arg(window.metaObject()->className())
                                    .arg(found.size())
                                    .arg(name, found.size() == 1 ? QStringLiteral(" of another kind") : QString())
                                    .toUtf8();
        std::fprintf(stderr, "Child: %s\n", what.constData());
        std::abort();
    }
    return *child;
}

// The same for one of a row of children named name0, name1, ...
template <class T>
T& Child(const QObject& window, const QString& name, int index)
{
    return Child<T>(window, name + QString::number(index));
}
