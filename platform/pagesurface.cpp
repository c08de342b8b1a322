/*
 * Holds the one document maker, empty until something is assigned.
 */
#include "platform/pagesurface.h"

namespace platform {

PageDocumentMaker& pageDocumentMaker() {
  static PageDocumentMaker maker;
  return maker;
}

}  // namespace platform
