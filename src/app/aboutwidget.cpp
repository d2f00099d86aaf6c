/*
 * Shows the About pop-up in two steps: the constructor fixes the window's size rules, then
 * buildAboutText creates the logo and one rich-text label and lays them out. Both steps test for
 * the English interface, because only that one keeps a fixed size. A clicked link comes back from
 * the label as a signal and is opened through the platform layer.
 */
#include "app/aboutwidget.h"

#include "core/productaddresses.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_fonts.h"
#include "platform/platformdesktop.h"
#include "ui/textfit.h"
#include "ui/themedlogo.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Both strings go into the markup unescaped, so they must already be valid HTML.
QString anchor(const QString &target, const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target, text);
}

} // namespace

AboutWidget::AboutWidget(Settings settings, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , settings(std::move(settings))
{
    // Closing deletes the object, so a caller must not use a plain pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":icon/Icon.png")));
    if (isEnglishUiLanguage()) {
        setFixedSize(designWidth, designHeight);
    } else {
        // Translated text can be longer, so the design size is only a lower bound and adjustSize
        // can still enlarge the window.
        setMinimumSize(designWidth, designHeight);
        resize(designWidth, designHeight);
    }
}

AboutWidget::~AboutWidget() = default;

// To be called once, since a widget accepts only one top-level layout.
void AboutWidget::buildAboutText()
{
    const Theme theme = settings.theme();
    QColor background = theme.background1Color();
    if (!background.isValid())
        background = palette().color(QPalette::Window);

    auto *logo = new QLabel(this);
    const QPixmap pixmap = logoPixmapForTheme(theme, background);
    logo->setPixmap(pixmap);
    // A null pixmap has an empty size, which would pin the label to nothing.
    if (!pixmap.isNull())
        logo->setFixedSize(pixmap.size());

    auto *text = new QLabel(this);
    QFont font(uiFontFamily());
    // The cast drops the fraction: at a scale factor of 2, 11 / 2 becomes 5 points.
    font.setPointSize(int(11 / Utilities::screenScaleFactor()));
    text->setFont(font);
    const QString site = QString::fromLatin1(ProductAddresses::productSite);
    QString html = theme.documentStyleBlock();
    html += anchor(site, site) + QStringLiteral("<br>");
    html += tr("Version %1<br>").arg(Utilities::applicationVersion());
    html += QStringLiteral("<br>");
    html += tr("Acknowledgements:<br>");
    html += tr("Qt v%1. Library files are included. ").arg(QString::fromLatin1(qVersion()))
        + anchor(QString::fromLatin1(ProductAddresses::qtBaseSources), tr("Source code here"))
        + QStringLiteral(".<br>");
    html += tr("SingleApplication. ")
        + anchor(QString::fromLatin1(ProductAddresses::singleInstanceLibrary), tr("Link"))
        + QStringLiteral(".<br>");
    html += QStringLiteral("<br>");
    text->setTextFormat(Qt::RichText);
    text->setText(html);
    // The label reports links and this window opens them.
    text->setOpenExternalLinks(false);
    const bool english = isEnglishUiLanguage();
    if (!english)
        text->setWordWrap(true);

    auto *inner = new QVBoxLayout;
    inner->addWidget(text);
    inner->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(logo);
    layout->addSpacing(5);
    layout->addLayout(inner);
    layout->addStretch();

    connect(text, &QLabel::linkActivated, this, &AboutWidget::onLinkActivated);
    // Has to follow the layout, whose size hint it uses.
    if (!english)
        adjustSize();
}

void AboutWidget::onLinkActivated(const QString &link)
{
    PlatformDesktop::openUrl(QUrl(link, QUrl::TolerantMode));
}
