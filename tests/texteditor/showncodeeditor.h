#pragma once

#include "texteditor/codeeditor.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// A code editor in a shown, active window with the focus, as keys reach it in use.
//
// Texts with cursors are written with markers: "|" is a cursor without a selection, "[" and "]"
// bound a selection whose cursor sits at "]" (its anchor at "["), and "<" and ">" one whose
// cursor sits at "<" (anchor at ">"). Cursors are listed in marker order.
class ShownCodeEditor
{
public:
    // A typing burst stays one group in these tests unless a test asks for another interval.
    static constexpr int longInterval = 60 * 60 * 1000;

    ShownCodeEditor()
    {
        QApplication::setKeyboardInputInterval(longInterval);
        auto *layout = new QVBoxLayout(&window);
        editor = new CodeEditor(&window);
        layout->addWidget(editor);
        window.resize(640, 480);
    }

    ~ShownCodeEditor() { QApplication::setKeyboardInputInterval(longInterval); }

    // Shows the window, waits until it is active and the editor has the focus.
    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        editor->setFocus();
        return QTest::qWaitFor([this] { return editor->hasFocus(); });
    }

    // Sets the text and places the cursors its markers give; the last becomes the main one.
    void setMarkedText(const QString &marked)
    {
        QString plain;
        QList<QPair<int, int>> spans;
        int open = -1;
        for (const QChar character : marked) {
            const int here = int(plain.size());
            if (character == QLatin1Char('|')) {
                spans.append({ here, here });
            } else if (character == QLatin1Char('[') || character == QLatin1Char('<')) {
                open = here;
            } else if (character == QLatin1Char(']')) {
                spans.append({ open, here });
            } else if (character == QLatin1Char('>')) {
                spans.append({ here, open });
            } else {
                plain.append(character);
            }
        }
        editor->setPlainText(plain);
        QList<QTextCursor> cursors;
        for (const auto &span : spans) {
            QTextCursor cursor(editor->document());
            cursor.setPosition(span.first);
            cursor.setPosition(span.second, QTextCursor::KeepAnchor);
            cursors.append(cursor);
        }
        if (!cursors.isEmpty())
            editor->setCursors(cursors);
    }

    // The text with the cursors of the list drawn in (as setMarkedText reads them); the
    // markers do not say which cursor came first, cursorOrder does.
    QString markedText() const
    {
        QString text = editor->toPlainText();
        QList<QPair<int, QChar>> marks;
        for (const QTextCursor &cursor : editor->allCursors()) {
            if (!cursor.hasSelection()) {
                marks.append({ cursor.position(), QLatin1Char('|') });
            } else if (cursor.position() > cursor.anchor()) {
                marks.append({ cursor.anchor(), QLatin1Char('[') });
                marks.append({ cursor.position(), QLatin1Char(']') });
            } else {
                marks.append({ cursor.position(), QLatin1Char('<') });
                marks.append({ cursor.anchor(), QLatin1Char('>') });
            }
        }
        std::stable_sort(marks.begin(), marks.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
        for (const auto &mark : marks)
            text.insert(mark.first, mark.second);
        return text;
    }

    // Every cursor of the list as "anchor-position" (or its position alone), in list order.
    QString cursorOrder() const
    {
        QStringList parts;
        for (const QTextCursor &cursor : editor->allCursors()) {
            parts.append(cursor.hasSelection()
                             ? QStringLiteral("%1-%2").arg(cursor.anchor()).arg(cursor.position())
                             : QString::number(cursor.position()));
        }
        return parts.join(QLatin1Char(' '));
    }

    // Types the keys: characters as they are, and "<Name>" for Return, Tab, Backtab,
    // Backspace, Delete, Escape, Left, Right, Up, Down, Home and End.
    void type(const QString &keys)
    {
        static const QList<QPair<QString, Qt::Key>> named = {
            { QStringLiteral("Return"), Qt::Key_Return },
            { QStringLiteral("Tab"), Qt::Key_Tab },
            { QStringLiteral("Backtab"), Qt::Key_Backtab },
            { QStringLiteral("Backspace"), Qt::Key_Backspace },
            { QStringLiteral("Delete"), Qt::Key_Delete },
            { QStringLiteral("Escape"), Qt::Key_Escape },
            { QStringLiteral("Left"), Qt::Key_Left },
            { QStringLiteral("Right"), Qt::Key_Right },
            { QStringLiteral("Up"), Qt::Key_Up },
            { QStringLiteral("Down"), Qt::Key_Down },
            { QStringLiteral("Home"), Qt::Key_Home },
            { QStringLiteral("End"), Qt::Key_End },
        };
        for (int index = 0; index < keys.size(); ++index) {
            const int close = keys.indexOf(QLatin1Char('>'), index);
            if (keys.at(index) == QLatin1Char('<') && close > index) {
                const QString name = keys.mid(index + 1, close - index - 1);
                for (const auto &entry : named) {
                    if (entry.first == name)
                        QTest::keyClick(editor, entry.second);
                }
                index = close;
                continue;
            }
            QTest::keyClick(editor, keys.at(index).toLatin1());
        }
    }

    // Spaces a Tab stop is wide in the editor's font: what Enter between braces adds.
    int defaultIndent() const
    {
        return int(editor->tabStopDistance() / QFontMetricsF(editor->font()).averageCharWidth());
    }

    QWidget window;
    CodeEditor *editor = nullptr;
};
