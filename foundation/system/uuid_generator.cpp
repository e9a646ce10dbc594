#include "foundation/system/uuid_generator.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

std::string UUIDGenerator::Generate() { return boost::uuids::to_string(boost::uuids::random_generator()()); }
