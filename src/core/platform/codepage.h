#pragma once
#include <QByteArray>
#include <QString>

// Code page 949 (the Korean ANSI code page, a superset of EUC-KR): every text that goes
// to or comes from the database passes through these two functions.
QByteArray ToCp949(const QString& text);
QString FromCp949(const char* bytes, qsizetype length);
inline QString FromCp949(const QByteArray& bytes) { return FromCp949(bytes.constData(), bytes.size()); }

// Whether code page 949 holds the character; anything it does not hold would reach the
// database as '?'.
bool Cp949Holds(char32_t ch);
// The text's size in code page 949 bytes, as the database stores it.
qsizetype Cp949ByteLength(const QString& text);

// Decodes into `out`, which must hold `length` units; returns the number written.
qsizetype DecodeCp949Into(const char* bytes, qsizetype length, char16_t* out);
