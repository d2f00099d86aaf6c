#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QStyledItemDelegate>

// The item delegate of a grid and of each of its frozen panes. It turns an editor's navigation
// keys and focus loss into signals the view acts on; what Qt commits through it never reaches
// the model, since the view writes cell texts itself.
class TableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TableDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    // Whatever Qt commits through the delegate never reaches the model.
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The next editor selects all of its text; the view sets it around each edit start.
    bool selectAllOnEdit = true;
    // The next filled editor starts empty instead of with the cell text.
    bool startWithEmptyText = false;
    // The next editor puts its text cursor at cursorPoint, relative to the cell's top left.
    bool placeCursorAtPoint = false;
    QPoint cursorPoint;

    QColor editorBackgroundColor() const { return m_editorBackgroundColor; }
    void setEditorBackgroundColor(const QColor &color) { m_editorBackgroundColor = color; }
    QColor editorBorderColor() const { return m_editorBorderColor; }
    void setEditorBorderColor(const QColor &color) { m_editorBorderColor = color; }
    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    void setFontPixelSize(int pixels) { m_font.setPixelSize(pixels); }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    bool showWhitespace() const { return m_showWhitespace; }
    QColor whitespaceColor() const { return m_whitespaceColor; }
    // The option as this delegate paints the cell, for editors made outside createEditor.
    void completeStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
    {
        initStyleOption(option, index);
    }
    void setShowWhitespace(bool show, const QColor &color)
    {
        m_showWhitespace = show;
        m_whitespaceColor = color;
    }

public Q_SLOTS:
    void onTextEdited(const QString &text);
    void commitAndCloseEditor();
    void cemEditorDestroyed();

Q_SIGNALS:
    void editorCreatedSignal(QWidget *editor);
    void textEditedSignal(const QString &text);
    void editorFocusOutSignal(QWidget *editor);
    void nextColumnWithColumnResetSignal();
    void previousColumnWithColumnResetSignal();
    void nextRowWithColumnResetSignal();
    void pageNavigationRequestedSignal(int key, Qt::KeyboardModifiers modifiers);
    void stopEditingSignal();

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // The completion the popup's current row offers on Tab or Return; false without one.
    bool takeCompletion(QObject *object, const QKeyEvent *event);

    QColor m_editorBackgroundColor = Qt::white;
    QColor m_editorBorderColor;
    QFont m_font;
    QColor m_textColor = Qt::black;
    bool m_showWhitespace = false;
    QColor m_whitespaceColor;
};
