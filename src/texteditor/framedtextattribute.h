#pragma once

#include <QObject>
#include <QTextObjectInterface>

class SyntaxStyle;

// Draws a rounded frame in the scheme's occurrence colour around the text a text object of
// type frameObjectType carries (property 1 of its format); the object itself takes no room.
class FramedTextAttribute : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int frameObjectType = 101;

    explicit FramedTextAttribute(QObject *parent = nullptr);

    void setSyntaxStyle(SyntaxStyle *style) { syntaxStyle = style; }

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int positionInDocument, const QTextFormat &format) override;

private:
    SyntaxStyle *syntaxStyle = nullptr;
};
