/*
 * Turns the cells of a screen into short strings and numbers that tests can compare and print.
 * Characters and attributes are read apart, so a test can check one without the other. Outcome's
 * methods look at the screen that screen() gives.
 */
#include "tests/support/screen.h"

#include <cstdio>

std::ostream& operator<<(std::ostream& stream, Position position) {
    return stream << int{position.row} << ',' << int{position.column};
}

namespace tests {

std::string Screen::row(int number) const {
    std::string text;
    for (const Cell cell : cells[number])
        text += cell.character == 0 ? ' ' : static_cast<char>(cell.character);
    // On a blank row nothing is found, and npos + 1 is 0, so the whole text goes.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string Screen::attributes(int row, int column, int count) const {
    std::string text;
    for (const Cell cell : std::span(cells[row]).subspan(column, count)) {
        char digits[4];
        std::snprintf(digits, sizeof digits, " %02X", cell.attribute);
        text += digits;
    }
    // Drops the space before the first pair of digits. The count must be at least 1, or there is
    // nothing to cut and substr throws.
    return text.substr(1);
}

std::ostream& operator<<(std::ostream& stream, const Screen& screen) {
    for (int row = 0; row < screenRows; ++row)
        stream << '\n' << screen.attributes(row, 0, 1) << '|' << screen.row(row);
    return stream << "\ncursor " << screen.cursor << ", shape " << int{screen.cursorShape.start}
                  << '-' << int{screen.cursorShape.end} << ", border " << int{screen.border}
                  << ", bells " << int{screen.bells};
}

int Outcome::topLine() const {
    // Reads only the leading digits, so "24 a" gives 24. It throws if the top row does not start
    // with a number.
    return std::stoi(screen().row(0));
}

std::string Outcome::highlight(Attribute attribute) const {
    std::string text;
    // The last row is left out, as the status line may have the same attribute. Only the first
    // cell's place is given; later cells are joined on, even across rows.
    for (int index = 0; index < (screenRows - 1) * screenColumns; ++index) {
        const int row = index / screenColumns;
        const int column = index % screenColumns;
        const Cell cell = screen().cells[row][column];
        if (cell.attribute != attribute)
            continue;
        if (text.empty())
            text = std::to_string(row) + ',' + std::to_string(column) + ':';
        text += cell.character == 0 ? ' ' : static_cast<char>(cell.character);
    }
    return text;
}

} // namespace tests
