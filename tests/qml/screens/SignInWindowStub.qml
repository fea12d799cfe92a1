import QtQuick 2.15

// Stands in for the sign-in window in the main window's sign-in tests: the provider's
// pages are never loaded, the sign-in address stays with the Client's signal.
Item {}
