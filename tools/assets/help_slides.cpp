#include "tools/assets/families.h"
namespace assets {
bool make_help_slides(Output&, const std::string&) { return true; }
}
