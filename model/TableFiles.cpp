#include "model/TableFiles.h"
