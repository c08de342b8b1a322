/*
 * Checks how a walk of faces grows. It starts as 3 1 2, and attaching a face at a position puts
 * three entries after it and marks both that position and the one three further on. The tests
 * compare the finished lists for whole codes, the faces reported for one attachment, and the
 * positions refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "strips/facesequence.h"

namespace {

std::vector<int> facesOf(const FaceSequence& seq) {
  return {seq.faces, seq.faces + seq.last + 1};
}
std::vector<int> marksOf(const FaceSequence& seq) { return {seq.tt, seq.tt + seq.last + 1}; }

// Reads a code the way maps and strips do: a set bit at an open position attaches a face.
FaceSequence grow(const char* bits) {
  FaceSequence seq;
  startFaceSequence(seq);
  for (int p = 0; bits[p] != '\0'; ++p) {
    // A position already marked got its digit from an earlier attachment: in 100100 the attachment
    // at 0 marks 0 and 3, so nothing is attached at 3.
    if (bits[p] == '1' && seq.tt[p] == 0) attachFace(seq, p);
  }
  return seq;
}

}  // namespace

TEST(FaceSequence, GrowsByTheInsertionRule) {
  struct Case {
    const char* bits;
    std::vector<int> faces;
    std::vector<int> tt;
  };
  const Case cases[] = {
      {"000", {3, 1, 2}, {0, 0, 0}},
      {"100100", {3, 4, 2, 3, 1, 2}, {1, 0, 0, 1, 0, 0}},
      {"010010", {3, 1, 4, 3, 1, 2}, {0, 1, 0, 0, 1, 0}},
      {"110010100", {3, 4, 5, 3, 4, 2, 3, 1, 2}, {1, 1, 0, 0, 1, 0, 1, 0, 0}},
      {"111001010100", {3, 4, 5, 6, 4, 5, 3, 4, 2, 3, 1, 2}, {1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0}},
      {"110110010110100", {3, 4, 5, 3, 6, 7, 3, 6, 5, 3, 4, 2, 3, 1, 2},
       {1, 1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    const FaceSequence seq = grow(c.bits);
    EXPECT_EQ(facesOf(seq), c.faces) << c.bits;
    EXPECT_EQ(marksOf(seq), c.tt) << c.bits;
    // Three faces end at position 2 and each further face adds three entries, so four end at 5.
    EXPECT_EQ(seq.last, 3 * seq.faceCount - 7) << c.bits;
  }
}

TEST(FaceSequence, AttachmentAtTheStartTakesThePreviousFaceFromTheEnd) {
  FaceSequence seq;
  startFaceSequence(seq);
  const Attachment a = attachFace(seq, 0);
  EXPECT_EQ(a.newFace, 4);
  EXPECT_EQ(a.previousFace, 2);
  EXPECT_EQ(a.face, 3);
}

TEST(FaceSequence, RefusesPositionsBeyondTheWalkAndBeyondCapacity) {
  FaceSequence seq;
  startFaceSequence(seq);
  EXPECT_TRUE(canAttach(seq, 2));
  EXPECT_FALSE(canAttach(seq, 3));
  EXPECT_FALSE(canAttach(seq, -1));
  while (canAttach(seq, 0)) attachFace(seq, 0);
  EXPECT_LE(seq.last, FaceSequence::capacity - 1);
  EXPECT_EQ(seq.faceCount, 22);  // one more than the largest order needs
}
