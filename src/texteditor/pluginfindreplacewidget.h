#pragma once

#include "texteditor/pluginfindquery.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <array>

class CloseButton;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The code editors' find/replace bar. It searches nothing: every action and every change of
// its fields or options leaves it as a signal carrying the query, and the editors' tools run
// the search and set the status text.
class PluginFindReplaceWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)
    Q_PROPERTY(QColor selectedIconColor READ selectedIconColor WRITE setSelectedIconColor)

public:
    enum class Mode { None, Find, Replace };
    enum Option { CaseSensitiveOption, RegexOption, WholeWordOption, OptionCount };

    // imageFolder: where option images are sought when the resources lack them; may be empty.
    explicit PluginFindReplaceWidget(const QString &imageFolder, QWidget *parent = nullptr);
    ~PluginFindReplaceWidget() override;

    Mode mode() const { return currentMode; }
    void setFindMode();
    void setReplaceMode();

    PluginFindQuery buildQuery() const;
    // A text put in by the program: no queryChangedSignal.
    void setFindText(const QString &text);
    // The status label's text and tooltip.
    void setStatusText(const QString &text);
    void focusFindField();

    QString imageFolder() const { return folder; }
    QLineEdit *findField() const { return findEdit; }
    QLineEdit *replaceField() const { return replaceEdit; }
    QPushButton *optionButton(Option option) const { return optionButtons.at(option); }
    QLabel *statusLabel() const { return status; }
    CloseButton *closeButton() const { return closer; }
    QHBoxLayout *optionsRowLayout() const { return optionsRow; }
    QHBoxLayout *findRowLayout() const { return findRow; }
    QHBoxLayout *replaceRowLayout() const { return replaceRow; }

    // Option icons
    QColor iconColor() const { return offIconColor; }
    void setIconColor(const QColor &color);
    QColor selectedIconColor() const { return onIconColor; }
    void setSelectedIconColor(const QColor &color);
    void refreshOptionIcons();
    // The image of an option in a colour (six lower-case hex digits): its own, else that of the
    // nearest shipped colour; empty when neither exists or the hex names no colour.
    QString optionIconPath(const QString &name, const QString &hex) const;
    // The resource image, else the file in the image folder; empty when neither exists.
    QString resolveOptionIconPath(const QString &name, const QString &hex) const;
    // Of the colours the option images come in, the nearest to the colour; the earlier wins a
    // tie.
    static QString nearestShippedIconColor(const QColor &color);
    static void setOptionIcon(QPushButton *button, const QString &offPath, const QString &onPath,
                              const QColor &offColor, const QColor &onColor);

Q_SIGNALS:
    void closedSignal();
    void closeButtonClickedSignal();
    void findNextSignal(PluginFindQuery query);
    void findPrevSignal(PluginFindQuery query);
    void findAllSignal(PluginFindQuery query);
    void replaceNextSignal(PluginFindQuery query);
    void replacePrevSignal(PluginFindQuery query);
    void replaceAllSignal(PluginFindQuery query);
    void queryChangedSignal(PluginFindQuery query);

public Q_SLOTS:
    void onRegexButtonToggled(bool checked);
    void onWholeWordButtonToggled(bool checked);
    void onCaseSensitiveButtonToggled(bool checked);
    void onFindNextButtonClicked();
    void onFindPrevButtonClicked();
    void onFindAllButtonClicked();
    void onReplaceNextButtonClicked();
    void onReplacePrevButtonClicked();
    void onReplaceAllButtonClicked();
    void onFindEdited();
    void onReplaceEdited();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPushButton *makeActionButton(QFont font);
    void retranslate();
    void rebuildBox(std::initializer_list<QHBoxLayout *> rows);
    void setOptionChecked(Option option, bool checked);

    Mode currentMode = Mode::None;
    QString folder;
    QColor offIconColor;
    QColor onIconColor;
    // The icons made for each set of colours: every enabling and disabling of the window
    // switches between two, and making them reads and paints every image again.
    QHash<QString, std::array<QIcon, OptionCount>> madeIcons;

    QLineEdit *findEdit = nullptr;
    QLineEdit *replaceEdit = nullptr;
    std::array<QPushButton *, OptionCount> optionButtons {};
    QPushButton *findNextButton = nullptr;
    QPushButton *findPrevButton = nullptr;
    QPushButton *findAllButton = nullptr;
    QPushButton *replaceNextButton = nullptr;
    QPushButton *replacePrevButton = nullptr;
    QPushButton *replaceAllButton = nullptr;
    QLabel *status = nullptr;
    CloseButton *closer = nullptr;
    // The rows outlive every rebuilt box; a row that no box holds is the bar's to delete.
    QHBoxLayout *optionsRow = nullptr;
    QHBoxLayout *findRow = nullptr;
    QHBoxLayout *replaceRow = nullptr;
};
