// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace tolvanir {

// Places in a text counted in characters (Unicode code points), as AT-SPI
// and the screen readers count them, against the UTF-16 units Qt counts in.
// The two are the same for a text without characters beyond the Basic
// Multilingual Plane (no emoji); for the others a table is made once.
class CharacterOffsets {
public:
    CharacterOffsets() = default;
    explicit CharacterOffsets(const QString& text);

    int count() const { return m_characters; }
    // The character a unit belongs to (the end of the text past its end).
    int characterOf(int unit) const;
    // Where a character starts, in units; a place outside the text is
    // brought to its nearest end.
    int unitOf(int character) const;

private:
    int m_units = 0;
    int m_characters = 0;
    QList<int> m_characterOfUnit;  // empty when every character is one unit
    QList<int> m_unitOfCharacter;
};

}  // namespace tolvanir
