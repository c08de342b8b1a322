#pragma once
#include <string>
#include <vector>

#include "catalogue/mapcode.h"
#include "strips/striptext.h"

// What the text given to Find map asks for.
struct FindQuery {
  enum class Form {
    none,         // none of the forms: `problem` says why
    index,        // #INDEX
    orderNumber,  // ORDER/NUMBER
    code,         // a code in octal or as bits, in any reading
    strip,        // strip digits, with face numbers or without
  };
  Form form = Form::none;
  long long index = 0;
  int order = 0;
  long long number = 0;
  MapCode code = 0;
  int bits = 0;                   // the code's bits as typed; 0 when typed in octal
  std::vector<StripText> strips;  // what strip digits stand for, best first (see stripTextsOf)
  bool codeToo = false;  // strip digits that are also a walk's bits, in `code` and `bits`
  std::string note;      // a word on how the text was taken (a glue tab counted)
  std::string text;               // the text as it was given, without blanks around it
  std::string problem;
};

// Reads the text:
//   #INDEX                  a catalogue index
//   N/K                     the map numbered K within order N
//   624, 624o               a code in octal; the letter o makes any digits octal
//   110010100, 110010100b   a code's bits, 3n-6 of them with n zeros
//   11101, 11101s           strip digits, n of them (or 3n of a whole strip),
//                           optionally followed by face numbers
// A text of zeros and ones can be read more than one way, and every reading
// is kept, best first: strip digits when its length fits a strip (a whole
// strip, the same with its glue tab, a one-third strip), and then a code's
// bits when it has a code's length and count of zeros and is a walk. What
// fits no strip is a code's bits (which need be no walk), and a text of one
// or two digits is octal.
FindQuery parseFindQuery(const std::string& text);

// The fields of "Identify a flexagon...": the strip's digits, and the numbers
// on the front and on the back of its triangles, each with any separators.
// Faces of one digit may be typed without any; faces of two need them.
FindQuery parsePaperStrip(const std::string& digits, const std::string& front,
                          const std::string& back);
