// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/character_offsets.h"

#include <QtGlobal>

namespace tolvanir {

CharacterOffsets::CharacterOffsets(const QString& text) : m_units(int(text.size())), m_characters(m_units)
{
    // A low surrogate is the only sign of a character two units long; with none the tables stay
    // empty and both lookups return the place unchanged.
    bool surrogates = false;
    for (QChar unit : text)
        surrogates = surrogates || unit.isLowSurrogate();
    if (!surrogates)
        return;
    m_characterOfUnit.reserve(m_units + 1);
    m_unitOfCharacter.reserve(m_units + 1);
    int character = 0;
    for (int unit = 0; unit < m_units; ++unit) {
        // The second half of a pair belongs to the character its first half began.
        const bool secondHalf = unit > 0 && text.at(unit).isLowSurrogate() && text.at(unit - 1).isHighSurrogate();
        if (!secondHalf)
            m_unitOfCharacter.append(unit);
        // For "a😀b" (units a, high, low, b) the unit table becomes 0, 1, 1, 2 and the character
        // table 0, 1, 3; the appended ends are 3 and 4.
        m_characterOfUnit.append(secondHalf ? character - 1 : character++);
    }
    m_characters = character;
    m_characterOfUnit.append(m_characters);
    m_unitOfCharacter.append(m_units);
}

int CharacterOffsets::characterOf(int unit) const
{
    // A unit past either end is brought to that end first, so the table lookup stays in range.
    unit = qBound(0, unit, m_units);
    return m_characterOfUnit.isEmpty() ? unit : m_characterOfUnit.at(unit);
}

int CharacterOffsets::unitOf(int character) const
{
    character = qBound(0, character, m_characters);
    return m_unitOfCharacter.isEmpty() ? character : m_unitOfCharacter.at(character);
}

}  // namespace tolvanir
