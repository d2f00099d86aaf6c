#include "panes/terminal/terminalstreamdecoder.h"

TerminalStreamDecoder::TerminalStreamDecoder(QStringConverter::Encoding streamEncoding)
    : encoding(streamEncoding)
    , decoder(streamEncoding)
{ }

QString TerminalStreamDecoder::decode(QByteArrayView chunk)
{
    return convertLineEnds(decoder.decode(chunk));
}

QString TerminalStreamDecoder::finish()
{
    QString rest;
    if (pendingCarriageReturn)
        rest = QStringLiteral("\n");
    pendingCarriageReturn = false;
    // Bytes of a character the stream never finished are dropped with the decoder.
    decoder = QStringDecoder(encoding);
    return rest;
}

QString TerminalStreamDecoder::convertLineEnds(QString text)
{
    if (pendingCarriageReturn) {
        text.prepend(QLatin1Char('\r'));
        pendingCarriageReturn = false;
    }
    if (text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
        pendingCarriageReturn = true;
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
