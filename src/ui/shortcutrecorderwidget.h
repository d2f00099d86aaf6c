#pragma once

#include <QColor>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <vector>

class AddButton;
class CloseButton;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class ShortcutAlternateSeparator;
class ShortcutWidget;

// Edits the shortcuts of one command: each alternative is a pill of key caps with an edit and a
// remove button, a thin line between two pills and an add button at the end. Pressing a pill,
// its edit button or the add button records a shortcut in a small modal dialog. Every change
// the user makes is reported as the whole new shortcut text; loading a text reports none.
class ShortcutRecorderWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor staticTextColor READ staticTextColor WRITE setStaticTextColor)

public:
    explicit ShortcutRecorderWidget(QWidget *parent = nullptr);

    // "(none)" and blank texts leave no pill.
    void setShortcuts(const QString &text);
    QString shortcutsText() const;
    // A capture dialog of this recorder is running; its editor must stay open meanwhile.
    bool isCapturing() const { return capturing; }

    QColor staticTextColor() const { return textColor; }
    void setStaticTextColor(const QColor &color);
    void setHighlightColor(const QColor &color);
    void setHighlightTerms(const QStringList &terms);
    // A negative band height counts as 0.
    void setBackgroundColors(const QColor &background, const QColor &bandColor, int bandHeight);
    void setEditButtonsVisible(bool visible);
    void setFullSizeRemoveSymbols(bool fullSize);

    // A pill around a keys widget of this size; never under 22 pixels high.
    static QSize pillSizeForKeys(const QSize &keysSize);

Q_SIGNALS:
    void shortcutTextChangedSignal(QString text);
    void editorGeometryChangedSignal();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct ShortcutEntry
    {
        ShortcutAlternateSeparator *separator = nullptr;
        QWidget *container = nullptr;
        QPushButton *pillButton = nullptr;
        ShortcutWidget *keysWidget = nullptr;
        QToolButton *editButton = nullptr;
        CloseButton *removeButton = nullptr;
        QString text;
    };

    void addShortcut(const QString &text);
    void removeShortcut(CloseButton *removeButton);
    void editShortcut(QPushButton *pillButton);
    void recordNewShortcut();
    void refreshEntry(ShortcutEntry &entry);
    void applyEntryColors(ShortcutEntry &entry);
    void updateSeparators();
    // A remove button is destroyed only after its own click has been delivered.
    enum class Destroy { Now, AfterThisEvent };
    void destroyEntry(std::size_t at, Destroy when);
    void repaintEntry(const ShortcutEntry &entry);
    void emitTextChangeFrom(const QString &oldText);

    QHBoxLayout *pillLayout = nullptr;
    AddButton *addButton = nullptr;
    std::vector<ShortcutEntry> entries;
    QColor textColor;
    QStringList highlightTerms;
    QColor highlightColor;
    QColor backgroundColor;
    QColor bandColor;
    int bandHeight = 0;
    bool capturing = false;
    bool editButtonsVisible = true;
    bool fullSizeRemoveSymbols = false;
    bool populating = false;
};
