#include "frame/users/ui/BenutzerForm.h"
