#include "texteditor/pluginfindreplacewidget.h"

#include "core/utilities_fonts.h"
#include "core/utilities_icons.h"
#include "ui/closebutton.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

struct OptionSpec
{
    const char *iconName;
    QSize iconSize;
    const char *toolTip;
};

const std::array<OptionSpec, PluginFindReplaceWidget::OptionCount> optionSpecs = { {
    { "Case Sensitive", QSize(18, 13),
      QT_TRANSLATE_NOOP("PluginFindReplaceWidget", "Case Sensitive (alt+a)") },
    { "Regex", QSize(18, 13),
      QT_TRANSLATE_NOOP("PluginFindReplaceWidget", "Regular Expressions (alt+shift+r)") },
    { "Whole Word", QSize(23, 18),
      QT_TRANSLATE_NOOP("PluginFindReplaceWidget", "Match Whole Word (alt+shift+w)") },
} };

// The colours the option images are drawn in, in the order that settles a tie.
constexpr std::array<const char *, 15> shippedIconColors = {
    "00cc00", "000000", "0a0f14", "0a1019", "0f1d2f", "121212", "1a0d10", "1e1e3f",
    "2f343a", "393939", "839496", "99ccff", "e6e8f0", "eee8d5", "ffffff",
};

const QString defaultIconHex = QStringLiteral("00cc00");

QString hexOf(const QColor &color)
{
    return color.name(QColor::HexRgb).mid(1).toLower();
}

// Point sizes that follow the screen: the constant over the scale factor, truncated.
int scaledPointSize(float points)
{
    return int(points / Utilities::screenScaleFactor());
}

QFont helvetica(float points)
{
    return QFont(QStringLiteral("Helvetica"), scaledPointSize(points));
}

Qt::KeyboardModifiers keyModifiers(const QKeyEvent *event)
{
    return event->modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool isReturnKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The option keys the fields leave to the bar.
bool isOptionKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = keyModifiers(event);
    if (modifiers == Qt::AltModifier)
        return event->key() == Qt::Key_A;
    if (modifiers == (Qt::AltModifier | Qt::ShiftModifier))
        return event->key() == Qt::Key_A || event->key() == Qt::Key_R || event->key() == Qt::Key_W;
    return false;
}

void fillRow(QHBoxLayout *row, QWidget *field, std::initializer_list<QPushButton *> buttons)
{
    row->addWidget(field);
    for (QPushButton *button : buttons)
        row->addWidget(button);
}

} // namespace

PluginFindReplaceWidget::PluginFindReplaceWidget(const QString &imageFolder, QWidget *parent)
    : QWidget(parent)
    , folder(QDir::cleanPath(imageFolder))
{
    qRegisterMetaType<PluginFindQuery>();
    setFocusPolicy(Qt::StrongFocus);

    const QFont fieldFont = helvetica(12);
    const QFont buttonFont = helvetica(10);
    auto makeField = [this, &fieldFont] {
        auto *field = new QLineEdit(this);
        field->setFont(fieldFont);
        field->setFixedHeight(30);
        field->installEventFilter(this);
        return field;
    };
    findEdit = makeField();
    replaceEdit = makeField();
    connect(findEdit, &QLineEdit::textEdited, this, &PluginFindReplaceWidget::onFindEdited);
    connect(replaceEdit, &QLineEdit::textEdited, this, &PluginFindReplaceWidget::onReplaceEdited);

    void (PluginFindReplaceWidget::*const optionSlots[])(bool) = {
        &PluginFindReplaceWidget::onCaseSensitiveButtonToggled,
        &PluginFindReplaceWidget::onRegexButtonToggled,
        &PluginFindReplaceWidget::onWholeWordButtonToggled,
    };
    for (int i = 0; i < OptionCount; ++i) {
        const OptionSpec &spec = optionSpecs.at(i);
        auto *button = new QPushButton(this);
        button->setFont(buttonFont);
        button->setProperty("findReplaceOptionButton", true);
        button->setIcon(QIcon(QStringLiteral(":/images/%1 - %2.png")
                                  .arg(QLatin1String(spec.iconName), defaultIconHex)));
        button->setIconSize(spec.iconSize);
        button->setFixedSize(30, 25);
        button->setCheckable(true);
        button->setFlat(true);
        button->setFocusPolicy(Qt::ClickFocus);
        connect(button, &QPushButton::toggled, this, optionSlots[i]);
        optionButtons.at(i) = button;
    }

    findNextButton = makeActionButton(buttonFont);
    findPrevButton = makeActionButton(buttonFont);
    findAllButton = makeActionButton(buttonFont);
    replaceNextButton = makeActionButton(buttonFont);
    replacePrevButton = makeActionButton(buttonFont);
    replaceAllButton = makeActionButton(buttonFont);
    connect(findNextButton, &QPushButton::clicked, this,
            &PluginFindReplaceWidget::onFindNextButtonClicked);
    connect(findPrevButton, &QPushButton::clicked, this,
            &PluginFindReplaceWidget::onFindPrevButtonClicked);
    connect(findAllButton, &QPushButton::clicked, this,
            &PluginFindReplaceWidget::onFindAllButtonClicked);
    connect(replaceNextButton, &QPushButton::clicked, this,
            &PluginFindReplaceWidget::onReplaceNextButtonClicked);
    connect(replacePrevButton, &QPushButton::clicked, this,
            &PluginFindReplaceWidget::onReplacePrevButtonClicked);
    connect(replaceAllButton, &QPushButton::clicked, this,
            &PluginFindReplaceWidget::onReplaceAllButtonClicked);

    status = new QLabel(this);
    status->setFont(fieldFont);
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status->setFixedWidth(120);
    status->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    closer = new CloseButton(2, this);
    closer->setFixedSize(30, 25);
    closer->setCheckable(false);
    closer->setFlat(true);
    closer->setFocusPolicy(Qt::ClickFocus);
    connect(closer, &CloseButton::clicked, this,
            &PluginFindReplaceWidget::closeButtonClickedSignal);

    optionsRow = new QHBoxLayout;
    findRow = new QHBoxLayout;
    replaceRow = new QHBoxLayout;
    for (QHBoxLayout *row : { optionsRow, findRow, replaceRow })
        row->setSpacing(3);
    for (QPushButton *button : optionButtons)
        optionsRow->addWidget(button);
    optionsRow->addSpacing(10);
    optionsRow->addWidget(status);
    optionsRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    optionsRow->addWidget(closer);
    // Until a mode is chosen the fields and actions belong to no row and stay hidden.
    for (QWidget *widget : std::initializer_list<QWidget *> {
             findEdit, replaceEdit, findNextButton, findPrevButton, findAllButton,
             replaceNextButton, replacePrevButton, replaceAllButton })
        widget->hide();
    new QVBoxLayout(this);

    retranslate();
    refreshOptionIcons();
}

PluginFindReplaceWidget::~PluginFindReplaceWidget()
{
    for (QHBoxLayout *row : { optionsRow, findRow, replaceRow }) {
        if (!row->parent())
            delete row;
    }
}

QPushButton *PluginFindReplaceWidget::makeActionButton(QFont font)
{
    auto *button = new QPushButton(this);
    button->setFont(font);
    button->setFixedSize(85, 30);
    button->setFlat(true);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

void PluginFindReplaceWidget::retranslate()
{
    findEdit->setPlaceholderText(tr("Find"));
    replaceEdit->setPlaceholderText(tr("Replace"));
    for (int i = 0; i < OptionCount; ++i)
        optionButtons.at(i)->setToolTip(tr(optionSpecs.at(i).toolTip));
    closer->setToolTip(tr("Close (esc)"));
    findNextButton->setText(tr("Find Next"));
    findPrevButton->setText(tr("Find Prev"));
    findAllButton->setText(tr("Find All"));
    replaceNextButton->setText(tr("Replace Next"));
    replacePrevButton->setText(tr("Replace Prev"));
    replaceAllButton->setText(tr("Replace All"));
}

// Modes

void PluginFindReplaceWidget::rebuildBox(std::initializer_list<QHBoxLayout *> rows)
{
    if (QLayout *box = layout()) {
        // Deleting the box would delete the rows it holds; they are reused.
        while (QLayoutItem *item = box->takeAt(0)) {
            if (!item->layout())
                delete item;
        }
        delete box;
    }
    auto *box = new QVBoxLayout(this);
    for (QHBoxLayout *row : rows)
        box->addLayout(row);
}

void PluginFindReplaceWidget::setFindMode()
{
    if (currentMode == Mode::Find)
        return;
    if (findRow->count() == 0)
        fillRow(findRow, findEdit, { findNextButton, findPrevButton, findAllButton });
    currentMode = Mode::Find;
    rebuildBox({ optionsRow, findRow });
    setFixedHeight(80);
    for (QWidget *widget : std::initializer_list<QWidget *> { replaceEdit, replaceNextButton,
                                                              replacePrevButton, replaceAllButton })
        widget->hide();
    for (QWidget *widget : std::initializer_list<QWidget *> { findEdit, findNextButton,
                                                              findPrevButton, findAllButton })
        widget->show();
}

void PluginFindReplaceWidget::setReplaceMode()
{
    if (currentMode == Mode::Replace)
        return;
    if (findRow->count() == 0)
        fillRow(findRow, findEdit, { findNextButton, findPrevButton, findAllButton });
    // A row refilled on every switch would hold its widgets twice.
    if (replaceRow->count() == 0)
        fillRow(replaceRow, replaceEdit,
                { replaceNextButton, replacePrevButton, replaceAllButton });
    currentMode = Mode::Replace;
    rebuildBox({ optionsRow, findRow, replaceRow });
    setFixedHeight(120);
    for (QWidget *widget : std::initializer_list<QWidget *> {
             findEdit, findNextButton, findPrevButton, findAllButton, replaceEdit,
             replaceNextButton, replacePrevButton, replaceAllButton })
        widget->show();
    setTabOrder(findEdit, replaceEdit);
}

// Queries and texts

PluginFindQuery PluginFindReplaceWidget::buildQuery() const
{
    PluginFindQuery query;
    query.findText = findEdit->text();
    query.replaceText = replaceEdit->text();
    query.caseSensitive = optionButtons.at(CaseSensitiveOption)->isChecked();
    query.regex = optionButtons.at(RegexOption)->isChecked();
    query.wholeWord = optionButtons.at(WholeWordOption)->isChecked();
    query.highlightMatches = true;
    query.previewReplace = false;
    return query;
}

void PluginFindReplaceWidget::setFindText(const QString &text)
{
    findEdit->setText(text);
}

void PluginFindReplaceWidget::setStatusText(const QString &text)
{
    status->setText(text);
    status->setToolTip(text);
}

void PluginFindReplaceWidget::focusFindField()
{
    findEdit->setFocus();
    findEdit->selectAll();
}

void PluginFindReplaceWidget::setOptionChecked(Option option, bool checked)
{
    optionButtons.at(option)->setChecked(checked);
    Q_EMIT queryChangedSignal(buildQuery());
}

void PluginFindReplaceWidget::onRegexButtonToggled(bool checked)
{
    setOptionChecked(RegexOption, checked);
}

void PluginFindReplaceWidget::onWholeWordButtonToggled(bool checked)
{
    setOptionChecked(WholeWordOption, checked);
}

void PluginFindReplaceWidget::onCaseSensitiveButtonToggled(bool checked)
{
    setOptionChecked(CaseSensitiveOption, checked);
}

void PluginFindReplaceWidget::onFindNextButtonClicked()
{
    Q_EMIT findNextSignal(buildQuery());
}

void PluginFindReplaceWidget::onFindPrevButtonClicked()
{
    Q_EMIT findPrevSignal(buildQuery());
}

void PluginFindReplaceWidget::onFindAllButtonClicked()
{
    Q_EMIT findAllSignal(buildQuery());
}

void PluginFindReplaceWidget::onReplaceNextButtonClicked()
{
    Q_EMIT replaceNextSignal(buildQuery());
}

void PluginFindReplaceWidget::onReplacePrevButtonClicked()
{
    Q_EMIT replacePrevSignal(buildQuery());
}

void PluginFindReplaceWidget::onReplaceAllButtonClicked()
{
    Q_EMIT replaceAllSignal(buildQuery());
}

void PluginFindReplaceWidget::onFindEdited()
{
    setStatusText(QString());
    Q_EMIT queryChangedSignal(buildQuery());
}

void PluginFindReplaceWidget::onReplaceEdited()
{
    Q_EMIT queryChangedSignal(buildQuery());
}

// Option icons

void PluginFindReplaceWidget::setIconColor(const QColor &color)
{
    if (color == offIconColor)
        return;
    offIconColor = color;
    refreshOptionIcons();
}

void PluginFindReplaceWidget::setSelectedIconColor(const QColor &color)
{
    if (color == onIconColor)
        return;
    onIconColor = color;
    refreshOptionIcons();
}

void PluginFindReplaceWidget::refreshOptionIcons()
{
    QColor baseColor(QLatin1Char('#') + defaultIconHex);
    if (offIconColor.isValid())
        baseColor = offIconColor;
    else if (!folder.isEmpty())
        baseColor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                    QPalette::WindowText);
    const QColor onColor = onIconColor.isValid() ? onIconColor : baseColor;
    const QString baseHex = !offIconColor.isValid() && !folder.isEmpty()
        ? nearestShippedIconColor(baseColor)
        : hexOf(baseColor);
    const QString onHex = onIconColor.isValid() ? hexOf(onIconColor) : baseHex;
    const QString key = QStringList { baseHex, onHex, baseColor.name(QColor::HexArgb),
                                      onColor.name(QColor::HexArgb), folder }
                            .join(QLatin1Char('|'));
    const auto made = madeIcons.constFind(key);
    if (made != madeIcons.cend()) {
        for (int i = 0; i < OptionCount; ++i) {
            optionButtons.at(i)->setText(QString());
            optionButtons.at(i)->setIcon(made->at(std::size_t(i)));
        }
        return;
    }
    std::array<QIcon, OptionCount> icons;
    for (int i = 0; i < OptionCount; ++i) {
        const QString name = QLatin1String(optionSpecs.at(i).iconName);
        setOptionIcon(optionButtons.at(i), optionIconPath(name, baseHex),
                      optionIconPath(name, onHex), baseColor, onColor);
        icons.at(std::size_t(i)) = optionButtons.at(i)->icon();
    }
    madeIcons.insert(key, icons);
}

QString PluginFindReplaceWidget::optionIconPath(const QString &name, const QString &hex) const
{
    if (hex.isEmpty())
        return QString();
    const QString own = resolveOptionIconPath(name, hex);
    if (!own.isEmpty())
        return own;
    const QColor color(QLatin1Char('#') + hex);
    if (!color.isValid())
        return QString();
    const QString nearest = nearestShippedIconColor(color);
    return nearest != hex ? resolveOptionIconPath(name, nearest) : QString();
}

QString PluginFindReplaceWidget::resolveOptionIconPath(const QString &name,
                                                       const QString &hex) const
{
    const QString fileName = QStringLiteral("%1 - %2.png").arg(name, hex);
    const QString resource = QStringLiteral(":/images/") + fileName;
    if (Utilities::isLoadableImage(resource))
        return resource;
    if (!folder.isEmpty()) {
        const QString file = QDir(folder).filePath(fileName);
        if (QFileInfo::exists(file))
            return file;
    }
    return QString();
}

QString PluginFindReplaceWidget::nearestShippedIconColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    const char *best = shippedIconColors.front();
    long bestDistance = -1;
    for (const char *hex : shippedIconColors) {
        const QColor shipped(QLatin1Char('#') + QLatin1String(hex));
        const long red = rgb.red() - shipped.red();
        const long green = rgb.green() - shipped.green();
        const long blue = rgb.blue() - shipped.blue();
        const long distance = red * red + green * green + blue * blue;
        // Strictly smaller, so the earlier colour keeps a tie.
        if (bestDistance < 0 || distance < bestDistance) {
            best = hex;
            bestDistance = distance;
        }
    }
    return QLatin1String(best);
}

void PluginFindReplaceWidget::setOptionIcon(QPushButton *button, const QString &offPath,
                                            const QString &onPath, const QColor &offColor,
                                            const QColor &onColor)
{
    button->setText(QString());
    const QString fallback = offPath.isEmpty() ? onPath : offPath;
    button->setIcon(Utilities::makeCheckableIcon(offPath, onPath, onColor, fallback, offColor));
}

// Events

bool PluginFindReplaceWidget::event(QEvent *event)
{
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::ApplicationPaletteChange)
        refreshOptionIcons();
    return result;
}

void PluginFindReplaceWidget::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        retranslate();
        break;
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
        refreshOptionIcons();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

bool PluginFindReplaceWidget::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    const bool isKey
        = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!field || !isKey)
        return QWidget::eventFilter(watched, event);

    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
        key->accept();
        if (event->type() == QEvent::KeyPress)
            Q_EMIT closeButtonClickedSignal();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride)
        return false;
    if (isReturnKey(key)) {
        if (field == replaceEdit)
            Q_EMIT replaceNextSignal(buildQuery());
        else
            Q_EMIT findNextSignal(buildQuery());
        return true;
    }
    if (isOptionKey(key)) {
        // Ignored, the key goes on from the field to the bar, which toggles the option.
        key->ignore();
        return true;
    }
    return false;
}

void PluginFindReplaceWidget::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = keyModifiers(event);
    if (modifiers == Qt::AltModifier || modifiers == (Qt::AltModifier | Qt::ShiftModifier)) {
        if (isOptionKey(event)) {
            const Option option = event->key() == Qt::Key_A ? CaseSensitiveOption
                : event->key() == Qt::Key_R                 ? RegexOption
                                                            : WholeWordOption;
            optionButtons.at(option)->toggle();
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Q_EMIT closeButtonClickedSignal();
        return;
    }
    if ((event->key() == Qt::Key_Return && modifiers == Qt::NoModifier)
        || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT findNextSignal(buildQuery());
        findEdit->setFocus();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PluginFindReplaceWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    focusFindField();
}

void PluginFindReplaceWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    Q_EMIT closedSignal();
}
